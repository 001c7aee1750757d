#pragma once

#include "base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Timer;
struct Observer;

/// An object that the engine calls back, by timers and by notifications. Both end when it does.
///
/// A timer is known by its actor and its method: scheduling it again keeps the one timer and its elapsed time,
/// and changes its interval. The method is told the seconds since its last call, and may cancel or re-create any
/// timer, its own included.
class Actor : public Ref {
  public:
    using Method = void (Actor::*)(float seconds);

    Actor();
    ~Actor() override;

    /// Calls `method` every `interval` seconds; 0 means every tick.
    template <class T> void schedule(void (T::*method)(float), float interval) {
        startTimer(static_cast<Method>(method), interval, true);
    }
    /// Calls `method` once, `delay` seconds from now; 0 means at the next tick.
    template <class T> void scheduleOnce(void (T::*method)(float), float delay) {
        startTimer(static_cast<Method>(method), delay, false);
    }
    template <class T> void unschedule(void (T::*method)(float)) { stopTimer(static_cast<Method>(method)); }
    void unscheduleAll();

    /// Calls `react` whenever `name` is posted. Observing a name again replaces the earlier reaction.
    void observe(const std::string& name, std::function<void()> react);
    void stopObserving(const std::string& name);
    void stopObservingAll();

    /// Time stands still for an actor that answers false.
    virtual bool isTicking() const { return true; }

  private:
    void startTimer(Method method, float seconds, bool repeats);
    void stopTimer(Method method);

    std::vector<RefPtr<Timer>> timers_;
    std::vector<RefPtr<Observer>> observers_;
};

/// Tells the observers of `name`, at once and in the order in which they began to observe.
void postNotification(const std::string& name);

/// A member function bound to its object, for buttons and actions: `handler(this, &Title::toStart)`.
template <class T, class Member> auto handler(T* object, Member member) { return std::bind_front(member, object); }

} // namespace engine

// Inside the engine only: the game reaches all this through Actor and Node.
#pragma once

#include "base/Actor.h"
#include "base/Current.h"
#include "base/Ticking.h"
#include "base/Ticks.h"

namespace engine {

/// Something that an actor has asked for. It is cancelled by clearing `actor`.
struct Subscription : Ref {
    Actor* actor = nullptr;

    bool isActive() const { return actor != nullptr; }
};

struct Timer : Subscription {
    Actor::Method method = nullptr;
    Ticks interval = 0;
    Ticks elapsed = 0;
    bool repeats = false;
};

struct Observer : Subscription {
    std::string name;
    std::function<void()> react;
};

/// Calls running actions, timers and observers, each kind in the order in which they were added.
///
/// The lists only grow while they are walked; what has ended is skipped, and swept out after the tick. That is why
/// a callback may start or stop anything. What it starts has its first turn in the next tick.
class Scheduler {
  public:
    void add(Ticking* action) { actions_.emplace_back(action); }
    void add(Timer* timer) { timers_.emplace_back(timer); }
    void add(Observer* observer) { observers_.emplace_back(observer); }

    void tick();
    void post(const std::string& name);

  private:
    std::vector<RefPtr<Ticking>> actions_;
    std::vector<RefPtr<Timer>> timers_;
    std::vector<RefPtr<Observer>> observers_;
};

/// The runtime's.
inline Scheduler& scheduler() { return Current<Scheduler>::get(); }

} // namespace engine

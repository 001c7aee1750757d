/*
 * Gives an actor its timers and reactions as subscription objects that the actor and the scheduler
 * both own. The actor's lists serve for finding and cancelling, while the scheduler's lists drive
 * the calls. Clearing a subscription's `actor` ends it for both.
 */
#include "base/Actor.h"

#include "base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Ends and forgets the subscriptions that match.
template <class T, class Predicate> void cancel(std::vector<RefPtr<T>>& subscriptions, Predicate matches) {
    for (T* subscription : subscriptions) {
        if (matches(*subscription)) {
            // The scheduler holds its own share, so erasing from this list alone would leave the
            // calls coming.
            subscription->actor = nullptr;
        }
    }
    std::erase_if(subscriptions, [](const T* subscription) { return !subscription->isActive(); });
}

constexpr auto kEvery = [](const auto&) { return true; };

} // namespace

Actor::Actor() = default;

// Subscriptions hold a plain pointer back and can outlive the actor in the scheduler's lists.
Actor::~Actor() {
    unscheduleAll();
    stopObservingAll();
}

void Actor::startTimer(Method method, float seconds, bool repeats) {
    // A one-shot that has fired stays listed without an actor. Found below, it would get a new
    // interval but no further call.
    std::erase_if(timers_, [](const Timer* timer) { return !timer->isActive(); });
    const auto known = std::ranges::find_if(timers_, [&](const Timer* timer) { return timer->method == method; });
    Timer* timer = known != timers_.end() ? known->get() : nullptr;
    if (!timer) {
        timer = timers_.emplace_back(create<Timer>());
        timer->actor = this;
        timer->method = method;
        scheduler().add(timer);
    }
    timer->interval = toTicks(seconds);
    timer->repeats = repeats;
}

void Actor::stopTimer(Method method) {
    cancel(timers_, [&](const Timer& timer) { return timer.method == method; });
}

void Actor::unscheduleAll() { cancel(timers_, kEvery); }

// A replacement joins the end of the scheduler's list, losing the earlier one's place in the
// order.
void Actor::observe(const std::string& name, std::function<void()> react) {
    stopObserving(name);
    Observer* observer = observers_.emplace_back(create<Observer>());
    observer->actor = this;
    observer->name = name;
    observer->react = std::move(react);
    scheduler().add(observer);
}

void Actor::stopObserving(const std::string& name) {
    cancel(observers_, [&](const Observer& observer) { return observer.name == name; });
}

void Actor::stopObservingAll() { cancel(observers_, kEvery); }

void postNotification(const std::string& name) { scheduler().post(name); }

} // namespace engine

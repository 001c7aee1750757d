/*
 * Drives actions and then timers once per tick, and observers whenever a name is posted. Callbacks
 * may add to the lists, so the loops go by index up to a count taken beforehand, and ended entries
 * are swept only after both loops.
 */
#include "base/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void advance(Timer& timer) {
    constexpr Ticks kRoundingSlack = 1e-4; // Fractions of a tick do not add up exactly.
    if (!timer.isActive() || !timer.actor->isTicking() || ++timer.elapsed + kRoundingSlack < timer.interval) {
        return;
    }
    const Ticks period = std::max(timer.interval, Ticks{1});
    // Carries the remainder over, so that the average rate holds: an interval of 2.5 ticks fires
    // after 3 ticks, keeps 0.5, and fires again after 2 more. The slack is taken off again lest it
    // add up.
    timer.elapsed = std::fmod(timer.elapsed + kRoundingSlack, period) - kRoundingSlack;
    Actor* actor = timer.actor;
    if (!timer.repeats) {
        timer.actor = nullptr; // Before the call, so that the call can schedule it afresh.
    }
    (actor->*timer.method)(static_cast<float>(period) * kTickSeconds);
}

} // namespace

void Scheduler::tick() {
    const std::size_t actionCount = actions_.size();
    // Taken before the actions run, so a timer that an action starts also waits for the next tick.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < actionCount; ++i) {
        actions_[i]->tick();
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        advance(*timers_[i].get());
    }

    std::erase_if(actions_, [](const Ticking* action) { return action->hasEnded(); });
    std::erase_if(timers_, [](const Timer* timer) { return !timer->isActive(); });
    std::erase_if(observers_, [](const Observer* observer) { return !observer->isActive(); });
}

void Scheduler::post(const std::string& name) {
    const std::size_t count = observers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Observer* observer = observers_[i];
        if (observer->isActive() && observer->name == name) {
            observer->react();
        }
    }
}

} // namespace engine

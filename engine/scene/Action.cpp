/*
 * Moves actions on by ticks and answers what a finished one left unused; tick drives an action on
 * its own, one tick at a time, and drops that remainder.
 */
#include "scene/Action.h"

#include "scene/Node.h"

namespace engine {
namespace {

class Call final : public Action {
  public:
    explicit Call(std::function<void()> function) : function_(std::move(function)) {}

    std::optional<Ticks> advance(Ticks ticks) override {
        function_();
        return ticks;
    }

  private:
    std::function<void()> function_;
};

} // namespace

void Action::tick() {
    if (isRunning() && target()->isTicking() && advance(1)) {
        stop();
    }
}

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

std::optional<Ticks> TimedAction::advance(Ticks ticks) {
    constexpr Ticks kRoundingSlack = 1e-4; // Fractions of a tick handed along a chain do not add up exactly.
    const Ticks length = toTicks(seconds_);
    elapsed_ += ticks;
    // With a length of 10, 9.99995 counts as done and leaves 0, while 10.25 leaves 0.25. A length
    // of 0 never reaches the division.
    if (elapsed_ < length - kRoundingSlack) {
        step(static_cast<float>(elapsed_ / length));
        return std::nullopt;
    }
    step(1);
    return elapsed_ > length ? elapsed_ - length : 0;
}

Action* call(std::function<void()> function) { return create<Call>(std::move(function)); }

} // namespace engine

#pragma once

#include "base/Ticking.h"
#include "base/Ticks.h"

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// Something that happens to one node over time. Actions.h has the ready-made ones.
class Action : public Ticking {
  public:
    /// Begins, or begins again, on `target`.
    virtual void start(Node* target) { target_ = target; }
    /// Moves on by `ticks`. Answers nothing while there is more to do, and the ticks left unused once it is done.
    virtual std::optional<Ticks> advance(Ticks ticks) = 0;
    virtual void stop() { target_ = nullptr; }

    bool isRunning() const { return target_ != nullptr; }
    bool hasEnded() const final { return !isRunning(); }
    /// A tick of the scheduler's, while the target is on stage and not paused.
    void tick() final;
    Node* target() const { return target_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

/// An action of fixed length. The last `step` is given exactly 1.
class TimedAction : public Action {
  public:
    explicit TimedAction(float seconds = 0) : seconds_(seconds) {}

    void start(Node* target) override;
    std::optional<Ticks> advance(Ticks ticks) final;

    float duration() const { return seconds_; }
    void setDuration(float seconds) { seconds_ = seconds; }

    /// Shows the state at `progress`, from 0 to 1.
    virtual void step(float progress) = 0;

  private:
    float seconds_;
    Ticks elapsed_ = 0;
};

/// An action that takes no time.
Action* call(std::function<void()> function);

/// One link of a chain of actions: an action, or a function to call when the chain gets there.
struct Step {
    Step(Action* action) : action(action) {}
    template <std::invocable Function> Step(Function function) : action(call(std::move(function))) {}

    Action* action;
};

Action* sequenceOf(const std::vector<Step>& steps);
Action* togetherOf(const std::vector<Step>& steps);
/// Without a count, for ever.
Action* repetitionOf(Action* action, std::optional<int> times);

/// One after another.
Action* sequence(auto... steps) { return sequenceOf({Step(steps)...}); }
/// All at once, for as long as the longest takes.
Action* together(auto... steps) { return togetherOf({Step(steps)...}); }
Action* repeat(int times, auto... steps) { return repetitionOf(sequence(steps...), times); }
Action* forever(auto... steps) { return repetitionOf(sequence(steps...), std::nullopt); }

} // namespace engine

/*
 * Builds actions out of other actions: played in order, side by side, or over again. Control comes
 * in through start, which resets the progress, and then through advance, which answers nothing
 * while more ticks are needed and otherwise the ticks left over. Each kind hands its parts their
 * time through advancePart and passes the leftovers on, so no time is lost where one part or round
 * meets the next.
 */
#include "scene/Action.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// An action made of others. Any of them may stop the whole, so each loop below checks `isRunning` as it goes.
class Chain : public Action {
  public:
    explicit Chain(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.action->ownerCount() > 0) {
                reportProblem("An action was used twice");
            }
            parts_.emplace_back(step.action);
        }
    }

    void stop() override {
        Action::stop();
        for (Action* part : parts_) {
            part->stop();
        }
    }

  protected:
    const std::vector<RefPtr<Action>>& parts() const { return parts_; }

    /// Parts start at their first turn, so that they see the node as the part before them left it.
    std::optional<Ticks> advancePart(Action* part, Ticks ticks) {
        if (!part->isRunning()) {
            part->start(target());
        }
        // Stopping a finished part also makes it startable again: its next turn, in a later round
        // of a Repetition, finds it not running and starts it afresh.
        const auto unused = part->advance(ticks);
        if (unused) {
            part->stop();
        }
        return unused;
    }

  private:
    std::vector<RefPtr<Action>> parts_;
};

class Sequence final : public Chain {
  public:
    using Chain::Chain;

    void start(Node* target) override {
        Chain::start(target);
        current_ = 0;
    }

    std::optional<Ticks> advance(Ticks ticks) override {
        // With parts of 2 and 3 ticks, a call with 4 ends the first, gives the second 2 and
        // answers nothing; another call with 4 ends the second after 1 and answers 3.
        for (; current_ < parts().size() && isRunning(); ++current_) {
            const auto unused = advancePart(parts()[current_], ticks);
            if (!unused) {
                return std::nullopt;
            }
            ticks = *unused;
        }
        return ticks;
    }

  private:
    std::size_t current_ = 0;
};

class Together final : public Chain {
  public:
    using Chain::Chain;

    void start(Node* target) override {
        Chain::start(target);
        done_.assign(parts().size(), false);
    }

    std::optional<Ticks> advance(Ticks ticks) override {
        // The part that ends last decides. Parts of 2 and 5 ticks given 6 leave 4 and 1, so the
        // answer is 1. An empty list gives all its ticks back.
        Ticks leastUnused = ticks;
        for (std::size_t i = 0; i < parts().size() && isRunning(); ++i) {
            if (!done_[i]) {
                const auto unused = advancePart(parts()[i], ticks);
                done_[i] = unused.has_value();
                leastUnused = std::min(leastUnused, unused.value_or(0));
            }
        }
        const bool allDone = std::find(done_.begin(), done_.end(), false) == done_.end();
        return allDone ? std::optional(leastUnused) : std::nullopt;
    }

  private:
    std::vector<bool> done_;
};

class Repetition final : public Chain {
  public:
    Repetition(Action* action, std::optional<int> times) : Chain({action}), times_(times) {}

    void start(Node* target) override {
        Chain::start(target);
        rounds_ = 0;
    }

    std::optional<Ticks> advance(Ticks ticks) override {
        while (isRunning() && (!times_ || rounds_ < *times_)) {
            const auto unused = advancePart(parts().front(), ticks);
            const bool wouldSpin = !times_ && unused == ticks; // An endless round that takes no time.
            // Answering nothing keeps an endless repetition alive, so an instant action runs once
            // per call instead of looping here for ever. A counted one may run all its rounds in
            // one call.
            if (!unused || wouldSpin) {
                return std::nullopt;
            }
            ++rounds_;
            ticks = *unused;
        }
        return ticks;
    }

  private:
    // Empty means endless; zero or less ends at once, without starting the action.
    std::optional<int> times_;
    long long rounds_ = 0;
};

} // namespace

Action* sequenceOf(const std::vector<Step>& steps) { return create<Sequence>(steps); }

Action* togetherOf(const std::vector<Step>& steps) { return create<Together>(steps); }

Action* repetitionOf(Action* action, std::optional<int> times) { return create<Repetition>(action, times); }

} // namespace engine

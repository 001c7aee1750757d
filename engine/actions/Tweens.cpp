/*
 * Builds the actions that move, scale, turn, fade, blink and animate a node, or remove it. A
 * factory hands `tween` a plan; when the action starts, `Tween` calls it, and the plan reads the
 * node's present values and returns the motion that `step` then drives by progress. In a sequence
 * a `moveBy` therefore sets out from wherever the action before it left the node.
 */
#include "actions/Actions.h"

#include "base/Log.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Motion = std::function<void(float progress)>;

/// A timed action written as two closures: `plan` looks at the node when the action starts, and answers the motion.
class Tween final : public TimedAction {
  public:
    Tween(float seconds, std::function<Motion(Node*)> plan) : TimedAction(seconds), plan_(std::move(plan)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        motion_ = plan_(target);
    }
    void step(float progress) override { motion_(progress); }

  private:
    // Kept after the start, because a motion may refer to what its plan holds, as the one in
    // `animate` does to its frames.
    std::function<Motion(Node*)> plan_;
    Motion motion_;
};

Action* tween(float seconds, std::function<Motion(Node*)> plan) { return create<Tween>(seconds, std::move(plan)); }

/// Whatever else moves the node meanwhile shifts the whole path, which is how moves add up.
Motion travel(Node* node, Vec2 to, float hopHeight = 0, int hops = 0) {
    return [=, from = node->position(), placed = node->position(), drift = Vec2{}](float progress) mutable {
        // What the node has moved since this motion last placed it is the work of others. On a
        // path from 0 to 100, if something else pushes the node by 5, halfway is 55 and the end
        // 105.
        drift += node->position() - placed;
        const float hop = std::fmod(progress * static_cast<float>(hops), 1.0F);
        // A parabola that is 0 at both ends of a hop and `hopHeight` in its middle, as 4 * 0.5 *
        // 0.5 is 1. At progress 1 the remainder of a whole number of hops is 0, so the node lands
        // exactly.
        const float lift = hopHeight * 4 * hop * (1 - hop);
        placed = Vec2{std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress) + lift} + drift;
        node->setPosition(placed);
    };
}

Motion turn(Node* node, float from, float to) {
    return [=](float progress) { node->setRotation(std::lerp(from, to, progress)); };
}

} // namespace

Action* wait(float seconds) {
    return tween(seconds, [](Node*) { return [](float) {}; });
}

Action* moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node* node) { return travel(node, position); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node* node) { return travel(node, node->position() + offset); });
}

Action* jumpTo(float seconds, Vec2 position, float height, int hops) {
    return tween(seconds, [=](Node* node) { return travel(node, position, height, hops); });
}

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node* node) {
        return [=, fromX = node->scaleX(), fromY = node->scaleY()](float progress) {
            node->setScale(std::lerp(fromX, scaleX, progress), std::lerp(fromY, scaleY, progress));
        };
    });
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node* node) {
        // The start is shifted by whole turns, not the end, so that the node finishes on exactly
        // `degrees`. From 10 to 350 the remainder of 340 is -20, so it turns from 370 down to 350.
        return turn(node, degrees - std::remainder(degrees - node->rotation(), 360.0F), degrees);
    });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node* node) { return turn(node, node->rotation(), node->rotation() + degrees); });
}

Action* fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node* node) {
        return [=, from = node->opacity()](float progress) {
            // The cast drops the fraction of the change: halfway from 255 to 0 it is -127, which
            // gives 128. At progress 1 the change is whole, and the target is met.
            node->setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * progress));
        };
    });
}

Action* fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }

Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action* blink(float seconds, int times) {
    return tween(seconds, [=](Node* node) {
        return [=, wasVisible = node->isVisible()](float progress) {
            // Each blink hides first and shows second. With two blinks, progress 0.1 gives 0.2,
            // hidden, and 0.3 gives 0.6, shown.
            const bool secondHalf = std::fmod(progress * static_cast<float>(times), 1.0F) > 0.5F;
            node->setVisible(progress < 1 ? secondHalf : wasVisible);
        };
    });
}

Action* animate(float secondsPerFrame, std::vector<SpriteFrame> frames, AnimationEnd end) {
    // Taken before the frames are moved into the plan, which leaves the parameter without them.
    const auto count = static_cast<float>(frames.size());
    return tween(secondsPerFrame * count, [=, frames = std::move(frames)](Node* node) -> Motion {
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (!sprite || frames.empty()) {
            reportProblem("A frame animation needs a sprite and at least one frame");
            return [](float) {};
        }
        return [=, &frames, original = sprite->frame()](float progress) {
            constexpr float kRoundingSlack = 1e-4F; // A frame that is due on this very tick is shown on it.
            const auto due = static_cast<std::size_t>(progress * count + kRoundingSlack);
            const bool restore = progress == 1 && end == AnimationEnd::RestorePicture;
            // At progress 1 `due` equals the number of frames, one past the last, hence the `min`.
            sprite->setFrame(restore ? original : frames[std::min(due, frames.size() - 1)]);
        };
    });
}

Action* removeSelf() {
    return tween(0, [](Node* node) { return [=](float) { node->removeFromParent(); }; });
}

} // namespace engine

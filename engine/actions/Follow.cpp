/*
 * Scrolls a world layer by setting its position on each step from that of the followed node, held
 * within the world's edges.
 */
#include "actions/Follow.h"

#include "scene/Director.h"

#include <algorithm>

namespace engine {

void Follow::follow(const Node* followed, const Rect& world, Vec2 focus) {
    followed_ = followed;
    world_ = world;
    focus_ = focus;
}

void Follow::step(float /*seconds*/) {
    if (!isRunning() || !followed_) {
        return;
    }
    const Vec2 wanted = focus_ - followed_->position();
    const Size window = windowSize();
    // With a window 640 wide and a world from 0 to 2000, x stays between -1360 and 0. In a world
    // narrower than the window the outer `min` wins, and the left edges meet.
    target()->setPosition({std::min(std::max(wanted.x, window.width - world_.right()), -world_.x),
                           std::min(std::max(wanted.y, window.height - world_.top()), -world_.y)});
}

std::optional<Ticks> Follow::advance(Ticks /*ticks*/) {
    step(kTickSeconds);
    return std::nullopt;
}

} // namespace engine

#pragma once

#include "Engine.h"
#include "app/Runtime.h"

#include <functional>
#include <stdexcept>

/// What a test's fingers do on a runtime's window, in design units with y up: the engine's tests and the game's
/// touch the screen alike.
namespace fingers {

/// A finger cannot come down outside the window.
inline void down(engine::Runtime& runtime, engine::Vec2 point, int finger) {
    if (!engine::Rect{engine::Vec2{}, engine::windowSize()}.contains(point)) {
        throw std::runtime_error(engine::format("(%g, %g) is outside the window", point.x, point.y));
    }
    runtime.touchDown(finger, point);
}

/// Down at `from`, then in a straight line to `to`, one move for each of the `ticks` that `tick` lets pass, and up.
inline void drag(engine::Runtime& runtime, engine::Vec2 from, engine::Vec2 to, int ticks,
                 const std::function<void()>& tick) {
    down(runtime, from, 0);
    for (int done = 1; done <= ticks; ++done) {
        runtime.touchMove(0, from + (to - from) * (static_cast<float>(done) / static_cast<float>(ticks)));
        tick();
    }
    runtime.touchUp(0, to);
}

} // namespace fingers

/*
 * Moves the line and hook through swing, cast and reel, one step for each call of advance(). Every
 * step changes only the angle or the length, and hangHook then places both sprites from those two
 * values. A catch interrupts the cast through reelInCatch, and `catching` stays set until the line
 * is back at its resting length.
 */
#include "arcade_games/fishing/FishingLine.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kWidestAngle = 60;

bool hasLeftTheSea(Vec2 point) { return point.x < 0 || point.x > kMiniGameSizeDevice.width || point.y < 0; }

} // namespace

bool FishingLine::init() {
    line = addSprite(this, MiniGameUtil::getFishingPath("xian.png"), pivot, {.anchor = anchor::kTop});
    hook = addSprite(this, MiniGameUtil::getFishingPath("gou.png"), {}, {.anchor = anchor::kTop});
    hangHook();
    return Node::init();
}

void FishingLine::advance() {
    switch (state) {
    case State::SwingingLeft:
        swing(1);
        break;
    case State::SwingingRight:
        swing(-1);
        break;
    case State::Cast:
        lineScale += speed;
        if (hasLeftTheSea(hook->position())) {
            state = State::Reeling;
        }
        break;
    case State::Reeling:
        lineScale -= speed;
        // Back to its own length, not merely to its height: a line cast wide would rise to that height while still
        // twice as long, and then swing the hook to the edge of the screen.
        if (lineScale <= kRestingScale) {
            lineScale = kRestingScale;
            // Resumes the swing in the direction cast() saved, and drops the slower speed a heavy
            // catch may have set.
            state = swingBeforeCast;
            speed = castSpeed;
            catching = false;
        }
        break;
    }
    hangHook();
}

void FishingLine::swing(float degrees) {
    angle += degrees;
    // Turns round at 60 degrees either way; the next step brings the angle back to 59, so it does
    // not turn twice.
    if (std::abs(angle) >= kWidestAngle) {
        state = angle > 0 ? State::SwingingRight : State::SwingingLeft;
    }
}

void FishingLine::hangHook() {
    line->setScaleY(lineScale);
    line->setRotation(angle);
    const float radians = toRadians(angle);
    // Positive angles lean left: at 0 the hook hangs straight below the pivot, at 60 it is about
    // 0.87 of the line's length to the left and 0.5 down.
    hook->setPosition(pivot - Vec2{std::sin(radians), std::cos(radians)} * (line->height() * lineScale));
    hook->setRotation(angle);
}

void FishingLine::cast() {
    if (isSwinging()) {
        swingBeforeCast = std::exchange(state, State::Cast);
    }
}

bool FishingLine::canHook(const Rect& box) const {
    // An empty hook can still catch something on its way back up, since reeling alone does not
    // rule it out.
    return !isSwinging() && !catching && box.intersects(hook->boundingBox());
}

void FishingLine::reelInCatch(float speedShare) {
    catching = true;
    state = State::Reeling;
    speed = speedShare * castSpeed;
}

/*
 * Moves a ball by a fixed step each tick while the game is being played, bounces it off the side
 * walls and the top, and loses it below the floor. Bricks and the paddle find their own contacts
 * and turn the ball through its public methods. A lost ball stays hidden and moves no more.
 */
#include "arcade_games/break_out/Ball.h"

#include "arcade/MiniGameUtil.h"
#include "arcade_games/break_out/BreakOutRules.h"
#include "arcade_games/break_out/MiniGameBreakOutScene.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kSpeed = dynamicValue(4);

/// Upwards to the right or to the left, and never straight up.
Vec2 drawLaunchDirection() {
    const auto [low, high] = createRandomInt(0, 99) < 50 ? break_out::kRightwardLaunch : break_out::kLeftwardLaunch;
    const int degrees = createRandomInt(low, high);
    const float angle = toRadians(degrees);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Ball::Ball(const MiniGameBreakOutScene& game)
    : Sprite(MiniGameUtil::getBreakOutPath("qiu.png")), game(game), speed(drawLaunchDirection() * kSpeed) {
    scheduleUpdate();
}

void Ball::update(float /*seconds*/) {
    if (game.isPlaying() && !lost) {
        SetBallPostion();
    }
}

// The way must not have zero length: (3, 4) has length 5 and becomes (0.6, 0.8) times kSpeed.
void Ball::sendTowards(Vec2 way) { speed = way * (kSpeed / way.length()); }

void Ball::lose() {
    lost = true;
    setVisible(false);
}

void Ball::SetBallPostion() {
    const break_out::Field& field = game.getField();
    const Vec2 wanted = position() + speed;
    setPosition({std::clamp(wanted.x, field.left + width() / 2, field.right - width() / 2),
                 std::min(wanted.y, field.top - height() / 2)});
    // The clamp alters a coordinate only when the step would pass a wall, so a changed x means
    // that a side wall was met.
    if (x() != wanted.x) {
        reverseAcross();
    }
    if (y() != wanted.y) {
        reverseUpwards();
    }
    if (y() < field.floor) {
        lose();
    }
}

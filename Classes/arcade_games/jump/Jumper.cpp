/*
 * Moves the jumper by its own speeds, once a tick while the game is being played. It repeats its
 * hop until arm() has been called, is launched when the current hop ends, and from then on depends
 * on bounces. Each tick applies gravity, notes where a fall begins, moves and scores, and only
 * then checks whether the fall ends the run.
 */
#include "arcade_games/jump/Jumper.h"

#include "Engine.h"
#include "arcade/MiniGameRun.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/Frames.h"
#include "core/DesignSize.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGravity = 0.5F;
constexpr float kHopSpeed = 16;
// Under this gravity a bounce climbs 17.5 + 17 + ... + 0.5 = 315 units, so weigh a change to
// either against the gaps between platforms.
constexpr float kBounceSpeed = 18;
constexpr float kLaunchSpeed = 2 * kBounceSpeed;
constexpr auto kBounceSound = "WhackBoo_normal.mp3";

constexpr auto pathOf = &MiniGameUtil::getJumpPath;

/// Who leaves at one side comes back at the other.
float wrapAround(float x) {
    const float width = kMiniGameSizeDevice.width;
    if (x < 0) {
        return width;
    }
    return x > width ? 0 : x;
}

} // namespace

Jumper::Jumper(MiniGameRun& run) : Figure(pathOf("dh1.png")), game(run) {
    hop();
    scheduleUpdate();
}

bool Jumper::isInFlight() const { return state == State::Flying && game.isPlaying(); }

void Jumper::update(float /*seconds*/) {
    if (game.isPlaying()) {
        YSpeedUpdate();
        comfirmGameOver();
    }
}

void Jumper::hop() {
    speed.y = kHopSpeed;
    body->run(animate(0.1F, framesIn(pathOf, {"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"})));
}

void Jumper::leaveTheGround() {
    if (state == State::Armed) {
        state = State::Flying;
        speed.y = kLaunchSpeed;
    } else {
        hop();
    }
    audio().playEffect(kBounceSound);
}

void Jumper::bounce() {
    speed.y = std::max(speed.y, kBounceSpeed);
    body->run(animate(0.05F, framesIn(pathOf, {"dh5.png", "dh4.png", "dh5.png"})));
    audio().playEffect(kBounceSound);
}

void Jumper::YSpeedUpdate() {
    speed.y -= kGravity;
    if (state != State::Flying && speed.y <= -kHopSpeed) {
        leaveTheGround();
        // No move in this tick: the hop's 63 moves, from 15.5 down to -15.5, already add up to 0,
        // so it ends at the height where it began.
        return;
    }
    if (speed.y >= 0) {
        fallStart.reset();
    } else if (state == State::Flying && !fallStart) {
        // Taken before this tick's move, so it is the top of the rise. It stays put until the
        // speed is no longer negative.
        fallStart = y();
    }
    setPosition({wrapAround(x() + speed.x), y() + speed.y});
    game.setScore(std::max(game.getScore(), static_cast<int>(y())));
}

void Jumper::comfirmGameOver() {
    if (fallStart && *fallStart - y() > kMiniGameSizeDevice.height) {
        game.endRun();
    }
}

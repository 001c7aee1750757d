#include "arcade_games/bird_fly/Bird.h"

#include "Engine.h"
#include "arcade/MiniGameRun.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/Frames.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kGlideSpeed = dynamicValue(2);
constexpr float kFlightSpeed = dynamicValue(3.5F);
constexpr float kClimbSpeed = dynamicValue(3);
constexpr float kTossSpeed = dynamicValue(9);
constexpr float kGravity = dynamicValue(0.5F);

constexpr auto pathOf = &MiniGameUtil::getBirdFlyPath;

} // namespace

Bird::Bird(MiniGameRun& run) : Figure(pathOf("n1.png")), game(run), speed(kGlideSpeed, 0) {
    body->run(forever(animate(0.1F, framesIn(pathOf, {"n1.png", "n2.png", "n3.png"}))));
    scheduleUpdate();
}

void Bird::update(float /*seconds*/) {
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::takeOff() {
    state = State::Flying;
    speed = {kFlightSpeed, kClimbSpeed};
}

void Bird::climb() {
    if (rising) {
        speed.y = std::max(speed.y, kClimbSpeed);
    }
}

void Bird::loseControl() {
    underControl = false;
    rising = false;
}

void Bird::toss() { speed.y = kTossSpeed; }

void Bird::stun() {
    loseControl();
    speed.x = 0;
    body->stopAllActions();
    body->setFrame(pathOf("n4.png"));

    const auto frames = framesIn(pathOf, {"dian1.png", "dian2.png", "dian1.png", "dian2.png"});
    auto* flash = addSprite(parent(), frames.front(), position(), {.z = zOrder()});
    flash->run(animate(0.1F, frames), fadeOut(0.2F), removeSelf());
}

void Bird::YSpeedUpdate() {
    if (isFlying()) {
        speed.y -= kGravity;
    }
    if (state != State::Down) {
        setPosition(position() + speed);
    }
}

void Bird::comfirmGameOver() {
    const float halfHeight = body->height() / 2;
    if (y() > windowSize().height - kHudHeight - halfHeight) {
        rising = false;
    } else if (y() + speed.y < halfHeight && game.isPlaying()) {
        game.endRun();
        state = State::Down;
        body->stopAllActions();
    }
}

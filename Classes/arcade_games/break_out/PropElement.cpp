/*
 * Runs both falling props and the rocket, told apart by kind. A prop waits hidden until the scene
 * drops it, falls, and on being caught asks the scene for a ball or a rocket, then waits to be
 * dropped again. A rocket rides on the paddle until it is fired, then climbs until it has left the
 * field.
 */
#include "arcade_games/break_out/PropElement.h"

#include "arcade/MiniGameUtil.h"
#include "arcade_games/break_out/MiniGameBreakOutScene.h"
#include "core/DesignSize.h"

using namespace engine;
using break_out::PropKind;

namespace {

constexpr float kFallSpeed = dynamicValue(1.5F);
constexpr float kRocketSpeed = dynamicValue(2);

const char* pictureOf(PropKind kind) {
    if (kind == PropKind::ExtraBall) {
        return "daoju3.png";
    }
    return kind == PropKind::RocketProp ? "daoju1.png" : "daoju2.png";
}

} // namespace

PropElement::PropElement(MiniGameBreakOutScene& game, PropKind kind)
    : Sprite(MiniGameUtil::getBreakOutPath(pictureOf(kind))), game(game), kind(kind) {
    setVisible(kind == PropKind::Rocket);
    scheduleUpdate();
}

void PropElement::update(float /*seconds*/) {
    if (kind == PropKind::Rocket) {
        RocketProcess();
    } else if (moving && game.hasBallInPlay()) {
        fall();
    }
}

void PropElement::dropFrom(Vec2 point) {
    setPosition(point);
    setVisible(true);
    moving = true;
    // The stock is spent on the drop, whether or not the prop is caught.
    --stock;
}

void PropElement::fall() {
    setY(y() - kFallSpeed);
    const Plate& paddle = game.getPaddle();
    // A prop sunk to 0.8 of the paddle's height can no longer be caught. It stays marked as
    // moving, so canDrop keeps refusing it.
    if (!boundingBox().intersects(paddle.boundingBox()) || y() <= 0.8F * paddle.height()) {
        return;
    }
    moving = false;
    setVisible(false);
    if (kind == PropKind::ExtraBall) {
        game.AddBallToScene();
    } else {
        game.addRocket();
    }
}

void PropElement::RocketProcess() {
    if (!game.isPlaying()) {
        return;
    }
    if (!moving) {
        setX(game.getPaddle().x());
    } else if (y() > game.getField().top + 0.1F * kMiniGameSizeDevice.height) {
        // This takes the rocket itself out of the scene, so nothing may follow it in this update.
        game.removeRocket();
    } else {
        setY(y() + kRocketSpeed);
    }
}

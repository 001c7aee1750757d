/*
 * Moves, recycles and removes what the jumper passes on its way up. Everything here waits until
 * the jumper is in flight. Then a platform looks only at its distance from the jumper and whether
 * they overlap, while a cloud shifts with the jumper's speed and is used again once left behind.
 */
#include "arcade_games/jump/GameElement.h"

#include "Engine.h"
#include "arcade/MiniGameRules.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"

using namespace engine;

namespace {

std::string drawPicture(GameElement::Kind kind) {
    return kind == GameElement::Kind::Cloud ? format("yun%d.png", createRandomInt(2, 4))
                                            : format("d%d.png", createRandomInt(1, 16));
}

} // namespace

GameElement::GameElement(Jumper& jumper, Kind kind)
    : Figure(MiniGameUtil::getJumpPath(drawPicture(kind))), jumper(jumper), kind(kind) {
    scheduleUpdate();
}

void GameElement::update(float /*seconds*/) {
    if (!jumper.isInFlight()) {
        return;
    }
    if (kind == Kind::Cloud) {
        cloudUpdate();
    } else {
        propUpdate();
    }
}

void GameElement::floatAt(float height) {
    setPosition({(0.3F + 0.4F * randomFraction()) * kMiniGameSizeDevice.width, height});
}

void GameElement::propUpdate() {
    if (y() < jumper.y() - 0.8F * kMiniGameSizeDevice.height) {
        removeFromParent();
    } else if (overlaps(jumper)) {
        // A rising jumper gets here too; Jumper::bounce() then keeps the greater of the two
        // speeds.
        jumper.bounce();
        removeFromParent();
    }
}

void GameElement::cloudUpdate() {
    const Size screen = kMiniGameSizeDevice;
    if (y() < jumper.y() - 0.6F * screen.height) {
        // Reckoned from the cloud's own height: one 0.6 screens below the jumper comes back 0.6
        // screens above it, plus up to half a screen width.
        floatAt(y() + 1.2F * screen.height + 0.5F * screen.width * randomFraction());
    } else if (jumper.y() >= 0.5F * screen.height) {
        setY(y() + jumper.verticalSpeed() / 2); // It seems far away because it half keeps up.
    }
}

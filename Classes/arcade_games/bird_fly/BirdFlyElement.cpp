#include "arcade_games/bird_fly/BirdFlyElement.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/bird_fly/MiniGameBirdFlyScene.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace bird_fly;

namespace {

std::string drawPicture(Kind kind) {
    switch (kind) {
    case Kind::Cloud:
        return format("yun%d.png", createRandomInt(1, 3));
    case Kind::Hill:
        return format("bj%d.png", createRandomInt(3, 5));
    default:
        return pickUpOf(kind).picture;
    }
}

} // namespace

BirdFlyElement::BirdFlyElement(MiniGameBirdFlyScene& game, Kind kind)
    : Figure(MiniGameUtil::getBirdFlyPath(drawPicture(kind))), game(game), kind(kind) {
    if (kind == Kind::Hill) {
        body->setAnchor(anchor::kBottom);
    } else if (isBalloon(kind)) {
        addSprite(this, MiniGameUtil::getBirdFlyPath(pickUpOf(kind).string), {0, -body->height() / 2},
                  {.anchor = anchor::kTop});
        riseSpeed = dynamicValue(createRandomInt(1, 3));
    }
    scheduleUpdate();
}

void BirdFlyElement::placeAt(float across) { setPosition({across, drawHeight()}); }

int BirdFlyElement::drawHeight() const {
    const float height = kMiniGameSizeDevice.height;
    const float highest = windowSize().height - kHudHeight - body->height();
    switch (kind) {
    case Kind::Heart:
        return createRandomInt(0.35F * height, highest);
    case Kind::DarkCloud:
        return createRandomInt(0.5F * height, highest);
    case Kind::Cloud:
        return createRandomInt(0.4F * height, 0.6F * height);
    case Kind::Hill:
        return 0;
    default:
        return createRandomInt(0, 0.2F * height);
    }
}

void BirdFlyElement::update(float /*seconds*/) {
    if (!game.isInFlight()) {
        return;
    }
    if (isScenery(kind)) {
        CloudAndGrassProcess();
        return;
    }
    const Bird& bird = game.getBird();
    if (bird.isStunned()) {
        return;
    }
    MoveProcess();
    if (x() < bird.x() - (kMiniGameSizeDevice.width + body->width()) / 2) {
        removeFromParent();
    } else if (overlaps(bird, pickUpOf(kind).reach)) {
        meetBird();
    }
}

void BirdFlyElement::CloudAndGrassProcess() {
    if (onScreen().x < -body->width() / 2) {
        game.putBehindTheLast(*this, 0.5F, 1);
    }
}

void BirdFlyElement::MoveProcess() {
    if (onScreen().x < 1.4F * kMiniGameSizeDevice.width) {
        setY(y() + riseSpeed);
    }
}

void BirdFlyElement::meetBird() {
    const PickUp& pickUp = pickUpOf(kind);
    audio().playEffect(pickUp.sound);
    if (kind == Kind::DarkCloud) {
        game.getBird().stun();
        return;
    }
    if (isBalloon(kind)) {
        game.getBird().toss();
    }
    game.addTime(pickUp, onScreen());
    removeFromParent();
}

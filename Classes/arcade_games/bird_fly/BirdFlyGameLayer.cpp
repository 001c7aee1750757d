#include "arcade_games/bird_fly/BirdFlyGameLayer.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/bird_fly/BirdFollow.h"
#include "arcade_games/bird_fly/MiniGameBirdFlyScene.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace bird_fly;

namespace {

constexpr float kScreensInWorld = dynamicValue(10000);
constexpr float kFirstGroupDistance = dynamicValue(400);

enum WorldZ { kGroundZ = -1, kPickUpZ = 1, kBirdZ };

} // namespace

BirdFlyGameLayer* BirdFlyGameLayer::createLevel(MiniGameBirdFlyScene& game) {
    auto* world = engine::create<BirdFlyGameLayer>(game);
    world->loadLevel();
    return world;
}

bool BirdFlyGameLayer::init() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    setTouchMode(TouchMode::Shared);
    scheduleUpdate();
    return true;
}

void BirdFlyGameLayer::loadLevel() {
    const Rect world{0, 0, kScreensInWorld * kMiniGameSizeDevice.width, kMiniGameSizeDevice.height};

    auto* ground = addSprite(this, MiniGameUtil::getBirdFlyPath("qianjing.png"), {},
                             {.anchor = anchor::kBottomLeft, .z = kGroundZ});
    ground->texture()->setRepeat(Texture::Repeat::Across);
    ground->setTextureRect({0, 0, world.width, ground->height()});

    bird = place(this, engine::create<Bird>(game), kMiniGameSizeDevice.at(0.4F, 0.5F), {.z = kBirdZ});

    auto* camera = BirdFollow::create(bird, world);
    runAction(camera);
    camera->step(0);
}

void BirdFlyGameLayer::startFlight() {
    bird->takeOff();
    startX = std::abs(x());
    nextSpawnX = startX + kFirstGroupDistance;
}

void BirdFlyGameLayer::update(float /*seconds*/) {
    if (game.isInFlight()) {
        CreatWhiteBalloon_BlackBalloon();
        bird->climb();
    }
}

bool BirdFlyGameLayer::onTouchBegan(const Touch& /*touch*/) {
    bird->setRising(true);
    return true;
}

void BirdFlyGameLayer::onTouchEnded(const Touch& /*touch*/) { bird->setRising(false); }

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    if (bird->x() <= nextSpawnX) {
        return;
    }
    const Kind kind = kindOfGroup(distanceFlown(), createRandomInt(1, kHighestRoll));
    const int count = createRandomInt(pickUpOf(kind).fewest, pickUpOf(kind).most);
    const float firstX = bird->x() + 0.8F * kMiniGameSizeDevice.width;
    float lastX = firstX;
    for (int index = 0; index < count; ++index) {
        auto* pickUp = addChild(engine::create<BirdFlyElement>(game, kind), kPickUpZ);
        lastX = firstX + index * dynamicValue(createRandomInt(30, 50) + pickUp->bodySize().width);
        pickUp->placeAt(lastX);
    }
    nextSpawnX = lastX + dynamicValue(createRandomInt(150, 300));
}

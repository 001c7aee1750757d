#include "arcade_games/bird_fly/MiniGameBirdFlyScene.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/FloatingLabel.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace bird_fly;

namespace {

constexpr int kStartingSeconds = 20;
constexpr float kUnitsPerPoint = 10;
constexpr int kWorldZ = 2;
constexpr FloatingLabel kTimeLabel{.rise = dynamicValue(60), .seconds = 0.3F, .z = kWorldZ};

} // namespace

Scene* MiniGameBirdFlyScene::scene() {
    auto* game = create();
    auto* scene = game->stage(
        {.background = MiniGameUtil::getBirdFlyPath("beijing.png"), .showsTimer = true, .seconds = kStartingSeconds});
    game->initTapLayer();
    return scene;
}

MiniGameBirdFlyScene::MiniGameBirdFlyScene() : MiniGameRun(kBirdFlyGame, kStartingSeconds * kTicksPerSecond) {}

bool MiniGameBirdFlyScene::init() {
    middleLayer = addChild(Layer::create());
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    MiniGameUtil::scaleLayerToMiddleBottom(middleLayer, kMiniGameSizeDevice);
    world = addChild(BirdFlyGameLayer::createLevel(*this), kWorldZ);
    LoadMiddleLayer();
    scheduleUpdate();
    return MiniGameRun::init();
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    lastCloudX = lastHillX = 0.2F * kMiniGameSizeDevice.width;
    for (const Kind kind : {Kind::Cloud, Kind::Hill}) {
        for (int left = createRandomInt(3, 5); left > 0; --left) {
            putBehindTheLast(*middleLayer->addChild(engine::create<BirdFlyElement>(*this, kind)), 0.3F, 0.8F);
        }
    }
}

void MiniGameBirdFlyScene::putBehindTheLast(BirdFlyElement& scenery, float leastGap, float widestGap) {
    float& lastX = scenery.getKind() == Kind::Cloud ? lastCloudX : lastHillX;
    lastX += createRandomInt(leastGap * kMiniGameSizeDevice.width, widestGap * kMiniGameSizeDevice.width);
    scenery.placeAt(lastX);
}

void MiniGameBirdFlyScene::goStart() {
    MiniGameRun::goStart();
    world->startFlight();
}

void MiniGameBirdFlyScene::update(float /*seconds*/) {
    if (isInFlight()) {
        GameTimeUpdate();
    }
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    score = static_cast<int>(world->distanceFlown() / kUnitsPerPoint);
    countTick();
    if (ticks >= tickLimit) {
        getBird().loseControl();
    }
}

void MiniGameBirdFlyScene::addTime(const PickUp& pickUp, Vec2 where) {
    tickLimit += pickUp.extraSeconds * kTicksPerSecond;
    kTimeLabel.show(this, MiniGameUtil::getBirdFlyPath(pickUp.label), where);
}

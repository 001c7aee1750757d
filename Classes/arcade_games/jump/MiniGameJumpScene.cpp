#include "arcade_games/jump/MiniGameJumpScene.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kBackgroundScreens = 100; // How high the repeating background is drawn.

} // namespace

Scene* MiniGameJumpScene::scene() {
    auto* game = create();
    auto* scene = game->stage({});
    game->initTapLayer();
    game->runState = RunState::Playing; // The jumper hops under the pop-up, and does the waiting itself.
    return scene;
}

bool MiniGameJumpScene::init() {
    addBackgrounds();
    world = addChild(JumpGameLayer::createLevel(*this), 1);
    scheduleUpdate();
    return MiniGameRun::init();
}

void MiniGameJumpScene::addBackgrounds() {
    const Size screen = kMiniGameSizeDevice;
    const Placement behind{.anchor = anchor::kBottomLeft, .z = -1};

    repeatingBackground = addSprite(this, MiniGameUtil::getJumpPath("bj1.png"), {}, behind);
    const float width = repeatingBackground->width();
    repeatingBackground->texture()->setRepeat(Texture::Repeat::Upwards);
    repeatingBackground->setTextureRect({0, 0, width, kBackgroundScreens * screen.height});
    repeatingBackground->setScale(std::max(1.0F, screen.width / width)); // No bare edge in a very wide window.
    const float picture = pictureSize(MiniGameUtil::getJumpPath("bj1.png")).height * repeatingBackground->scaleY();
    backgroundRepeat = picture * std::floor(kBackgroundScreens / 2 * screen.height / picture);

    // The bank at the foot of the start keeps its shape: the sides of it are cut on a narrow screen, and a tall one
    // shows more sky above it.
    startBackground = addSprite(this, MiniGameUtil::getJumpPath("bj3.png"), {}, {.anchor = anchor::kBottom, .z = -1});
    startBackground->setScale(std::max(1.0F, screen.width / startBackground->width()));
}

void MiniGameJumpScene::placeScenery(Vec2 offset) {
    // Set back by whole pictures, which looks the same, long before the camera runs past its top.
    repeatingBackground->setPosition({offset.x, std::fmod(offset.y, backgroundRepeat)});
    startBackground->setPosition(offset + Vec2{kMiniGameSizeDevice.width / 2, 0});
}

void MiniGameJumpScene::goStart() {
    MiniGameRun::goStart();
    world->getJumper().arm();
}

void MiniGameJumpScene::update(float /*seconds*/) {
    if (world->getJumper().isInFlight()) {
        showScore();
    }
    ChangeStateToResult();
}

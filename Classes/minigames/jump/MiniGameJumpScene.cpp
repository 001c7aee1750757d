/*
 * Puts the level over two backgrounds and keeps the score on show up to date. The scene function
 * builds the game, adds the tap layer and sets the state to Playing at once, so goStart has only
 * the jumper to arm on top of the base's work.
 */
#include "minigames/jump/MiniGameJumpScene.h"

#include "Engine.h"
#include "core/DesignSize.h"
#include "minigame/MiniGameUtil.h"

#include <algorithm>

using namespace engine;

Scene* MiniGameJumpScene::scene() {
    auto* game = create();
    auto* scene = game->stage({});
    game->initTapLayer();
    game->runState = RunState::Playing; // The jumper hops under the pop-up, and does the waiting itself.
    return scene;
}

bool MiniGameJumpScene::init() {
    // placeScenery moves both pictures, so they must exist before anything scrolls the scene.
    addBackgrounds();
    world = addChild(JumpGameLayer::createLevel(*this), 1);
    scheduleUpdate();
    return MiniGameRun::init();
}

void MiniGameJumpScene::addBackgrounds() {
    const Size screen = kMiniGameSizeDevice;
    // With the lower left corner as anchor, one offset serves both backgrounds.
    const Placement behind{.anchor = anchor::kBottomLeft, .z = -1};

    repeatingBackground = addSprite(this, MiniGameUtil::getJumpPath("bj1.png"), {}, behind);
    const float width = repeatingBackground->width();
    repeatingBackground->texture()->setRepeat(Texture::Repeat::Upwards);
    // The rectangle is taller than one screen, and relies on the repeat set above to fill its
    // height with copies of the picture.
    repeatingBackground->setTextureRect({0, 0, width, JumpGameLayer::kScreensHigh * screen.height});
    // A picture 640 wide on a screen of 768 grows by 1.2; one wider than the screen keeps its
    // size.
    repeatingBackground->setScale(std::max(1.0F, screen.width / width)); // No bare edge in a very wide window.

    startBackground = addSprite(this, MiniGameUtil::getJumpPath("bj3.png"), {}, behind);
    startBackground->setScale(screen.width / startBackground->width(), screen.height / startBackground->height());
}

void MiniGameJumpScene::placeScenery(Vec2 offset) {
    repeatingBackground->setPosition(offset);
    startBackground->setPosition(offset);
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

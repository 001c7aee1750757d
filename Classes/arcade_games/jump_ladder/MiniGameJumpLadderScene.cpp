/*
 * Runs an endless staircase that is climbed one or two clouds at a time. Only the first jump
 * carries the figure forward; after that it jumps on the spot while clouds, decorations and
 * scenery slide back under it. The steps are queued from the lowest to the highest, and
 * figureIndex tells which one the figure is on or jumping to. A press starts the jump and the
 * slide, and the end of the figure's animation calls land(), which scores and drops passed steps
 * or sets off the bomb. A bomb ends the game a few ticks later, counted in update().
 */
#include "arcade_games/jump_ladder/MiniGameJumpLadderScene.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/Frames.h"
#include "arcade_games/jump_ladder/LadderRules.h"
#include "core/DesignSize.h"

#include <limits>

using namespace engine;

namespace {

constexpr float kStepScale = 2;
// Each cloud stands 124 to the right of the one before and 88 above it.
constexpr Vec2 kStep = Vec2{62, 44} * kStepScale;
constexpr float kJumpSeconds = 0.2F;
constexpr int kFirstStepCount = 6;
constexpr int kDecorationCount = 6;
constexpr int kTicksFromBombToGameOver = 18;

enum StepLayerZ { kDecorationZ, kStepZ, kFigureZ, kExplosionZ };

constexpr auto pathOf = &MiniGameUtil::getGetJumpLadderPath;

Action* slideBack(int clouds) { return moveBy(kJumpSeconds, -kStep * clouds); }

// A whole width past the left edge, so that even a sprite placed by its left side, as the scenery
// is, has gone from view.
bool hasSlidAway(const Sprite* sprite) { return sprite->x() < -sprite->width(); }

/// Where the lowest cloud of the climb stands. On the shortest screens the highest of the six, with the bomb that
/// swells on it, would reach under the head-up display, so the climb starts as much lower.
float firstStepHeight() {
    // The bomb is anchored at 0.2 of its height, so 0.8 of it rises above the cloud's centre, and
    // more at full swell: a picture 100 high reaches up 96.
    const float bombReach = 0.8F * LadderProp::kBombSwell * pictureSize(pathOf("zd.png")).height;
    const float highest = MiniGameCommomBgLayer::barFoot() - bombReach;
    // The sixth cloud is five steps, or 440, above the first. If it may stand no higher than 700,
    // the first stands at 260 at most, even where 0.3 of the screen would be 340.
    return std::min(0.3F * kMiniGameSizeDevice.height, highest - kStep.y * (kFirstStepCount - 1));
}

/// Lays a decoration below the head-up display, where it would otherwise be partly hidden.
Vec2 belowTheBar(Vec2 position, Size size) {
    return {position.x, std::min(position.y, MiniGameCommomBgLayer::barFoot() - size.height / 2)};
}

} // namespace

Scene* MiniGameJumpLadderScene::scene() {
    auto* game = create();
    auto* scene = game->stage({.background = pathOf("beijing.png"), .showsTimer = true, .seconds = kUsualSeconds});
    scene->addChild(game->buttonLayer, 3);
    scene->addChild(game->sceneryLayer, -1);
    game->initCountDownLayer();
    return scene;
}

// Callers take remainders of this for percentages and picture numbers, so it must not be negative.
int MiniGameJumpLadderScene::random() { return randomBelow(std::numeric_limits<int>::max()); }

bool MiniGameJumpLadderScene::init() {
    stepLayer = addChild(Layer::create(), 1);
    MiniGameUtil::scaleLayerToMiddleTop(stepLayer, kMiniGameSizeDevice);
    initDaojuBeijing();
    InitPropArray();
    scenery = addSprite(sceneryLayer, pathOf("zhongjing.png"), {}, {.anchor = anchor::kBottomLeft});
    addButtons();
    scheduleUpdate();
    return MiniGameRun::init();
}

void MiniGameJumpLadderScene::update(float /*seconds*/) {
    if (isPlaying()) {
        GameTimeUpdate();
        hitBombProcess();
    }
}

// The staircase

void MiniGameJumpLadderScene::InitPropArray() {
    for (int index = 0; index < kFirstStepCount; ++index) {
        SortInitOneActor(index);
    }
    // The figure starts on the lowest step, so the steps have to be there first.
    figure =
        addSprite(stepLayer, pathOf("ren1.png"), steps.front()->position(), {.anchor = Vec2{0.6, 0}, .z = kFigureZ});
    logTrace(format("prop NUM = %zd", std::ssize(steps)));
}

void MiniGameJumpLadderScene::SortInitOneActor(int index) {
    // The first step is plain, since the figure stands on it, and the sixth is a bomb; those
    // between carry items.
    auto* step =
        LadderProp::create(index == kFirstStepCount - 1, index == 0 ? LadderProp::kPlain : LadderProp::kAnyItem);
    addStep(step, Vec2{0.6F * step->width(), firstStepHeight()} + kStep * index);
}

void MiniGameJumpLadderScene::addPropActor() {
    // A chance of 30 is met by the remainders 0 to 29. Right after a bomb the chance is 0 for two
    // clouds, so no two bombs are neighbours and a jump of two clears any of them.
    const bool isBomb = random() % 100 < bombChanceAfter(safeClouds);
    safeClouds = isBomb ? 0 : safeClouds + 1;
    addStep(LadderProp::create(isBomb, LadderProp::kAnyItem), steps.back()->position() + kStep);
    logTrace(format("addPropActor prop NUM = %zd", std::ssize(steps)));
}

void MiniGameJumpLadderScene::addStep(LadderProp* step, Vec2 position) {
    step->setPosition(position);
    steps.push_back(stepLayer->addChild(step, kStepZ));
}

void MiniGameJumpLadderScene::dropPassedStep() {
    // The front step is the furthest left, so no other needs a look. Removing it moves the rest
    // down one place, and figureIndex has to follow: a figure on step 3 is then on step 2.
    if (steps.front()->x() < 0) {
        steps.front()->removeFromParent();
        steps.pop_front();
        --figureIndex;
    }
}

// The world's slide

void MiniGameJumpLadderScene::moveBg(int clouds) {
    if (scenery && hasSlidAway(scenery)) {
        // Clearing the pointer makes later moves skip the scenery, which does not come back.
        std::exchange(scenery, nullptr)->removeFromParent();
    } else if (scenery) {
        scenery->run(slideBack(clouds));
    }
    updateBeiJingDaoju(clouds);
    ChangePropArray(clouds);
}

void MiniGameJumpLadderScene::ChangePropArray(int clouds) {
    // As many clouds are added as the figure passes, so it keeps the three or four ahead that its
    // first jump left it. They join the queue before the slide starts, so that they slide along
    // with the others.
    for (int added = 0; added < clouds; ++added) {
        addPropActor();
    }
    for (LadderProp* step : steps) {
        step->run(slideBack(clouds));
    }
}

void MiniGameJumpLadderScene::initDaojuBeijing() {
    // Two decorations are set out here, and updateBeiJingDaoju() replaces each one it removes, so
    // the queue is never empty when its front is read.
    for (const Vec2 place : {Vec2{123, 342} * kStepScale, Vec2{262, 396} * kStepScale}) {
        Sprite* decoration = addDecoration();
        decoration->setPosition(belowTheBar(place, decoration->size()));
    }
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int clouds) {
    if (hasSlidAway(decorations.front())) {
        decorations.front()->removeFromParent();
        decorations.pop_front();

        auto* fresh = addDecoration();
        const Vec2 scatter{randomBetween(-9, 9), randomBetween(-2, 2)};
        // The new one starts just beyond the top right corner and moves into view with this and
        // later slides, down and to the left.
        fresh->setPosition(kMiniGameSizeDevice.at(1, 1) + fresh->size().at(0.5F, 1) + scatter);
    }
    for (Sprite* decoration : decorations) {
        decoration->run(slideBack(clouds));
    }
    logTrace(format("updateBeiJingDaoju daojuBeijing NUM = %zd", std::ssize(decorations)));
}

Sprite* MiniGameJumpLadderScene::addDecoration() {
    const std::string picture = pathOf(format("beidaoju%d.png", random() % kDecorationCount + 1));
    return decorations.emplace_back(stepLayer->addChild(Sprite::create(picture), kDecorationZ));
}

// Jumping

void MiniGameJumpLadderScene::addButtons() {
    oneStepButton = MenuItemImage::create({pathOf("anniu3.png"), pathOf("anniu4.png")},
                                          handler(this, &MiniGameJumpLadderScene::oneGridItemClick));
    twoStepButton = MenuItemImage::create({pathOf("anniu1.png"), pathOf("anniu2.png")},
                                          handler(this, &MiniGameJumpLadderScene::twoGridItemClick));
    auto* menu = addMenu(buttonLayer, {oneStepButton, twoStepButton});
    menu->setPosition(kMiniGameSizeDevice.at(0.5F, 0.15F));
    menu->alignItemsHorizontally(10 * kStepScale);
}

void MiniGameJumpLadderScene::enableButtons(bool enabled) {
    oneStepButton->setEnabled(enabled);
    twoStepButton->setEnabled(enabled);
}

void MiniGameJumpLadderScene::oneGridItemClick(Ref* /*sender*/) {
    jump(1, [this] { jumpOneGridEndCallBack(); });
}

void MiniGameJumpLadderScene::twoGridItemClick(Ref* /*sender*/) {
    jump(2, [this] { jumpTwoGridEndCallBack(); });
}

void MiniGameJumpLadderScene::jump(int clouds, const std::function<void()>& landed) {
    // A finger that was already on a button can still let go of it under the game-over pop-up.
    if (ticksSinceBomb || !isPlaying()) {
        return;
    }
    // One jump at a time: addPropActor() measures from the last cloud's position, which is only
    // right once the slide before is over. The buttons come back in land().
    enableButtons(false);
    audio().playEffect("touchWrong.mp3"); // The cheerful one, despite its name.
    // Counted on already at take-off, so that land() finds the step under the figure.
    figureIndex += clouds;

    // The first jump moves the figure from step 0 to step 1 or 2 and leaves the world still. That
    // sets its place on the screen for the rest of the game.
    if (std::exchange(firstJump, false)) {
        figure->run(jumpTo(kJumpSeconds, figure->position() + kStep * clouds, kStep.y * (clouds + 0.5F), 1));
    } else {
        // The target is where it already stands; the slide brings the next step under it.
        figure->run(jumpTo(kJumpSeconds, figure->position(), kStep.y * (clouds + 1), 1));
        moveBg(clouds);
    }
    const auto frames = framesIn(pathOf, {"ren1.png", "ren2.png", "ren3.png", "ren4.png"});
    // Four frames of 0.05 seconds last as long as the jump and the slide, so the landing is
    // handled when those are due to end.
    figure->run(animate(kJumpSeconds / frames.size(), frames, AnimationEnd::RestorePicture), landed);
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack() { land(1, "jumpOneGridEndCallBack"); }

void MiniGameJumpLadderScene::jumpTwoGridEndCallBack() { land(2, "jumpTwoGridEndCallBack"); }

void MiniGameJumpLadderScene::land(int clouds, const char* logName) {
    enableButtons(true);
    LadderProp* step = steps[figureIndex];
    // A bomb earns no points and drops no steps.
    if (step->isBomb()) {
        step->stopAllActions();
        step->setVisible(false);
        propBombRunAction();
        return;
    }
    addScore(clouds);
    step->propFadeOut();
    // A jump of two can push two steps off the left edge, and each call drops one at most.
    for (int passed = 0; passed < clouds; ++passed) {
        dropPassedStep();
    }
    logTrace(format("%s prop NUM = %zd", logName, std::ssize(steps)));
}

void MiniGameJumpLadderScene::propBombRunAction() {
    const auto frames = framesIn(pathOf, {"baozha_1.png", "baozha_2.png", "baozha_3.png"});
    addSprite(stepLayer, frames.front(), figure->position(), {.z = kExplosionZ})->run(animate(0.1F, frames));
    audio().playEffect("WhackBoo_boom.mp3");
    // Starts the countdown. From now on jump() refuses every press, although land() has just
    // enabled the buttons.
    ticksSinceBomb = 0;
}

void MiniGameJumpLadderScene::hitBombProcess() {
    // The counter is empty until a bomb goes off. Testing for exactly 18 shows the game-over
    // pop-up once, even if ticks go on being counted.
    if (ticksSinceBomb && ++*ticksSinceBomb == kTicksFromBombToGameOver) {
        showGameOver();
    }
}

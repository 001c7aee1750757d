#include "arcade/MiniGameCommomBgLayer.h"

#include "arcade/MiniGameParts.h"
#include "arcade/MiniGamePause.h"
#include "arcade/MiniGameRules.h"
#include "arcade/MiniGameUtil.h"

using namespace engine;
using namespace minigame;

namespace {

// Distances below the top of the window.
constexpr float kBarDrop = dynamicValue(50);
constexpr float kTargetDrop = dynamicValue(58);
constexpr float kCaptionDrop = dynamicValue(73.5F);
constexpr float kDigitsDrop = kCaptionDrop + dynamicValue(10);

Vec2 belowTop(float x, float drop) { return {x, kMiniGameSizeDevice.height - drop}; }

} // namespace

float MiniGameCommomBgLayer::barFoot() {
    return kMiniGameSizeDevice.height - kBarDrop - pictureSize(MiniGameUtil::getUICommonPath("gamebar1.png")).height;
}

bool MiniGameCommomBgLayer::init() {
    container = addChild(createTopLayer(), 5);
    addBar(container, "ui_ad.png");
    auto* bar = addBar(container, "gamebar1.png", kBarDrop);
    addBarButton(bar, buttonPictures("pause1.png", "pause2.png"), handler(this, &MiniGameCommomBgLayer::Pause),
                 0.6F * bar->height());
    if (showsTimer) {
        initTimer();
    }
    addScore();
    if (!isMiniGamePractice) {
        addTarget(bar->height());
    }
    scheduleUpdate();
    return true;
}

void MiniGameCommomBgLayer::initTimer() {
    auto* clock = addPicture(container, "clock.png", belowTop(0, kCaptionDrop), {.anchor = anchor::kLeft});
    timer.label =
        addNumber(container, "time_", timer.value, belowTop(1.05F * clock->width(), kDigitsDrop), GlyphAlignment::Left);
}

void MiniGameCommomBgLayer::addScore() {
    const float width = kMiniGameSizeDevice.width;
    addPicture(container, "sc.png", belowTop(0.45F * width, kCaptionDrop));
    score.label =
        addNumber(container, "time_", score.value, belowTop(0.55F * width, kDigitsDrop), GlyphAlignment::Left);
}

void MiniGameCommomBgLayer::addTarget(float barHeight) {
    auto* plate = addPicture(container, "targetbar.png", {}, {.opacity = 200});
    plate->setPosition(belowTop(kMiniGameSizeDevice.width / 2, kTargetDrop + (barHeight + plate->height()) / 2));
    addNumber(container, "time_", targetScore, plate->position() - Vec2{0, 0.3F * plate->height()});
}

void MiniGameCommomBgLayer::getScoreAndTimer(int secondsLeft, int points) {
    timer.value = secondsLeft;
    score.value = points;
}

void MiniGameCommomBgLayer::update(float /*elapsed*/) {
    if (showsTimer) {
        if (timer.value >= 0 && timer.value < lastBeep) {
            audio().playEffect("counter.mp3");
            lastBeep = timer.value;
        }
        timer.refresh();
    }
    score.refresh();
}

void MiniGameCommomBgLayer::Readout::refresh() {
    if (value >= 0 && value != shown) {
        shown = value;
        label->showNumber(shown);
    }
}

void MiniGameCommomBgLayer::Pause(Ref* /*sender*/) {
    audio().stopAllEffects();
    playButtonSound();
    director().pushScene(MiniGamePause::scene());
    paused = true;
}

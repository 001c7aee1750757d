#include "arcade/MiniGameCountDownLayer.h"

#include "arcade/MiniGameParts.h"

using namespace engine;
using namespace minigame;

namespace {

constexpr const char* kCountSound = "Common_countdown.mp3";
constexpr const char* kGoSound = "Common_countdown_go.mp3";

} // namespace

Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    auto* layer = create();
    layer->delegate = delegate;
    return popUpScene(layer);
}

bool MiniGameCountDownLayer::init() {
    stepSprite = addSprite(addBlocker(this), {}, kMiniGameSizeDevice.centre());
    showStep("daojishi_3.png", kCountSound, &MiniGameCountDownLayer::action3Callback);
    return true;
}

void MiniGameCountDownLayer::showStep(const char* picture, const char* sound, void (MiniGameCountDownLayer::*next)()) {
    stepSprite->setFrame(MiniGameUtil::getUICommonPath(picture));
    stepSprite->setScale(0.5F);
    stepSprite->setOpacity(kOpaque);
    stepSprite->run(together(scaleTo(1, 1.5F), fadeOut(1)), handler(this, next));
    audio().playEffect(sound);
}

void MiniGameCountDownLayer::action3Callback() {
    showStep("daojishi_2.png", kCountSound, &MiniGameCountDownLayer::action2Callback);
}

void MiniGameCountDownLayer::action2Callback() {
    showStep("daojishi_1.png", kCountSound, &MiniGameCountDownLayer::action1Callback);
}

void MiniGameCountDownLayer::action1Callback() {
    showStep("GO.png", kGoSound, &MiniGameCountDownLayer::actionEndCallback);
}

void MiniGameCountDownLayer::actionEndCallback() {
    if (delegate) {
        delegate->goStart();
    }
    close();
}

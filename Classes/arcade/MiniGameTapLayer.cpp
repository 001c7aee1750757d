#include "arcade/MiniGameTapLayer.h"

#include "arcade/MiniGameParts.h"

using namespace engine;
using namespace minigame;

Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) { return popUpScene(create(delegate)); }

bool MiniGameTapLayer::init() {
    shade = addBlocker(this);
    shade->setOpacity(128);
    auto* finger = addPicture(shade, "shouzhi1.png", kMiniGameSizeDevice.centre());
    finger->run(forever(animate(0.1F, {finger->frame(), MiniGameUtil::getUICommonPath("shouzhi2.png")})));
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float /*seconds*/) {
    if (!shade->wasTouched()) {
        return;
    }
    if (delegate) {
        delegate->goStart();
    }
    close();
}

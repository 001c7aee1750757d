/*
 * Sends a bubble up from below the screen at a random speed, until update sees it reach its own
 * random height and lets it fade out and remove itself.
 */
#include "arcade_games/fishing/BubbleTag.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/fishing/FishingChance.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace fishing;

BubbleTag::BubbleTag(const Waters& waters) : Sprite(MiniGameUtil::getFishingPath("pao.png")) {
    setPosition({kMiniGameSizeDevice.width * randomTenths(2, 8), -height()});
    setScale(randomTenths(0, 10));
    topY = waters.seaTop - static_cast<float>(createRandomInt(30, 100)) * waters.pixelFactor - height();
    run(forever(moveBy(0.5F, {0, (1 + randomTenths(0, 10)) * 30 * waters.pixelFactor})));
    scheduleUpdate();
}

void BubbleTag::update(float /*seconds*/) {
    if (y() >= topY) {
        // Without this, each later tick would stop the fade and start it over, and the bubble
        // would never be removed.
        unscheduleUpdate();
        stopAllActions();
        run(fadeOut(1), removeSelf());
    }
}

/*
 * Sets up a lens viewer for blood and scatters cells over its scan picture in pairs, one of each
 * pair with a shorter duration than the other.
 */
#include "rooms/check_up/KP_BloodTestScene.h"

#include "core/DesignSize.h"
#include "rooms/check_up/KP_SpriteClass.h"

using namespace engine;

Scene* KP_BloodTestScene::scene() {
    textures().purgeUnused();
    return sceneFor(create());
}

KP_BloodTestScene::KP_BloodTestScene()
    : LensViewer({.analyticsEvent = "KP_BloodTestScene",
                  .background = "beijing.png",
                  .viewerZ = 3,
                  .lensAnchor = {0.5F, 0.53F}}) {}

void KP_BloodTestScene::initXueXiBao(Node* scanPicture) {
    // Gives 0 to 0.9 in steps of 0.1; without the cast the integer division would always give 0.
    const auto someTenths = [] { return static_cast<float>(randomBelow(10)) / 10; };
    for (int pairs = randomBetween(15, 19); pairs > 0; --pairs) {
        for (const float duration : {1.2F, 1.5F}) {
            auto* cell = KP_SpriteClass::initSprite(format("xibao%d.png", randomBetween(1, 3)));
            place(scanPicture, cell, {kSizeDevice.width * someTenths(), kSizeDevice.height * someTenths()});
            cell->setDuration(duration);
        }
    }
}

/*
 * Lays two panels of scan lines over a lens viewer and keeps both scrolling downwards without end.
 * They start one height apart and move in step, so one follows the other down.
 */
#include "rooms/check_up/KP_BUltrasoundTestScene.h"

#include "core/DesignSize.h"

using namespace engine;

Scene* KP_BUltrasoundTestScene::scene() {
    textures().purgeUnused();
    return sceneFor(create());
}

KP_BUltrasoundTestScene::KP_BUltrasoundTestScene()
    : LensViewer({.analyticsEvent = "KP_BUltrasoundTestScene",
                  .background = "bc2.png",
                  .viewerZ = 0,
                  .lensAnchor = {0.517F, 0.53F}}) {}

bool KP_BUltrasoundTestScene::init() {
    if (!LensViewer::init()) {
        return false;
    }
    addSprite(this, "bc1.png", kSizeDevice.centre());
    for (const float heightsUp : {0.0F, 1.0F}) {
        auto* panel = addSprite(this, "bc3.png", {}, {.anchor = anchor::kBottomLeft, .z = 2});
        panel->setY(heightsUp * panel->height());
        // A narrow strip of lines, laid side by side across the window rather than stretched over it.
        panel->texture()->setRepeat(Texture::Repeat::Across);
        panel->setTextureRect({0, 0, windowSize().width, panel->height()});
        diancipingmuCallback(panel);
    }
    return true;
}

// Each call moves the panel one height and names itself as the end of that move. A panel 800 high
// at 0 slides to -800, is put back to 800 and slides to 0 again, which takes a second in all.
void KP_BUltrasoundTestScene::diancipingmuCallback(Node* panel) {
    if (panel->y() < 0) {
        panel->setY(panel->height());
    }
    panel->run(moveTo(0.5F, {0, panel->y() - panel->height()}), [this, panel] { diancipingmuCallback(panel); });
}

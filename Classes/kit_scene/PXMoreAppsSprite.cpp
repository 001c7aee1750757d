/*
 * Runs a throbbing button whose tap plays a sound and opens the host's page. The button exists
 * only after init, and both the size and the visibility calls need it.
 */
#include "kit_scene/PXMoreAppsSprite.h"

#include "Engine.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "core/GameKeys.h"
#include "kit_scene/Motions.h"

using namespace engine;

bool PXMoreAppsSprite::init() {
    button =
        addButton(this, {"common/ui_btnn_1.png", "common/ui_btnn_2.png"}, handler(this, &PXMoreAppsSprite::toMore));
    button->run(throbForever());
    return true;
}

void PXMoreAppsSprite::setMoreAppsMenu(float /*seconds*/) { button->setVisible(ZQAD::hasMoreApps()); }

void PXMoreAppsSprite::toMore(Ref* /*sender*/) {
    audio().playEffect(sound::kKitButton);
    ZQSpread::showMoreApp();
}

#include "kit_scene/PXAddShortcutLayer.h"

#include "Engine.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"
#include "kit_scene/PXAddShortcut.h"
#include "kit_scene/PXPopLayer.h"

using namespace engine;

Scene* PXAddShortcutLayer::scene() {
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool PXAddShortcutLayer::init() {
    addShade(this, 0.2F);
    addChild(PXUI::PXPopLayer::createBlocker());

    auto* panel = addGrowingPanel(this, "shortcut/ui_tkt.png", windowSize().centre(), 0);
    const Vec2 centre = panel->size().centre();
    addButton(panel, {"shortcut/ui_gb.png"}, handler(this, &PXAddShortcutLayer::menuCloseCallback),
              centre + Vec2{236, 268});
    addButton(panel, {"shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png"},
              handler(this, &PXAddShortcutLayer::menuDoneCallback), centre + Vec2{0, -165});
    return true;
}

void PXAddShortcutLayer::menuCloseCallback(Ref* /*sender*/) {
    if (delegate) {
        delegate->onRemoveDialog();
    }
}

void PXAddShortcutLayer::menuDoneCallback(Ref* sender) {
    ZQAD::logFlurryEvent("ClickzenqoOK");
    ZQSpread::addToScreen();
    postNotification(notification::kHideShortcutButton);
    settings().save(PXAddShortcut::kAcceptedKey, true);
    menuCloseCallback(sender);
}

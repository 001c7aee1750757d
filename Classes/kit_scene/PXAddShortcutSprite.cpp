#include "kit_scene/PXAddShortcutSprite.h"

#include "Engine.h"
#include "bridge/ZQAD.h"
#include "core/GameKeys.h"
#include "kit_scene/Motions.h"
#include "kit_scene/PXAddShortcut.h"

using namespace engine;

bool PXAddShortcutSprite::init() {
    button = addButton(this, {"shortcut/add_2_screen.png"}, handler(this, &PXAddShortcutSprite::openAddShortcutDiglog),
                       {}, {.scale = 0, .visible = !PXAddShortcut::getInstance()->hasShortcut()});
    button->run(wait(0.5F), scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1));
    button->run(forever(wait(2), throb()));
    observe(notification::kHideShortcutButton, [this] { hideAddShortcutMenu(nullptr); });
    return true;
}

void PXAddShortcutSprite::openAddShortcutDiglog(Ref* /*sender*/) {
    audio().playEffect(sound::kKitButton);
    ZQAD::logFlurryEvent("DisplayzenqoInterstitial");
    PXAddShortcut::getInstance()->showDialog(true);
}

void PXAddShortcutSprite::hideAddShortcutMenu(Ref* /*sender*/) {
    button->stopAllActions();
    button->run(scaleTo(0.3F, 0));
}

/*
 * Builds the common frame of a dialog by nesting: the blocker goes on the dialog, and the shade
 * and panel go on the blocker. Removing the dialog therefore takes everything with it.
 */
#include "dialogs_alt/AltDialogParts.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"

using namespace engine;

PXUI::PXPopLayer* alt_dialog::addDimmingBlocker(Node* dialog, float seconds, int z) {
    auto* blocker = dialog->addChild(PXUI::PXPopLayer::createBlocker(), z);
    addShade(blocker, seconds);
    return blocker;
}

Sprite* alt_dialog::addShadedPanel(Node* dialog, const char* picture) {
    return addGrowingPanel(addDimmingBlocker(dialog), picture, kSizeDevice.at(0.5F, 0.45F));
}

void alt_dialog::addCross(Node* panel, Vec2 position, MenuCallback callback) {
    // The two pictures are the button's two looks; the callback is moved, not copied, into it.
    addButton(panel, {"ui_gban_1.png", "ui_gban_2.png"}, std::move(callback), position);
}

void alt_dialog::playClick() { audio().playEffect(sound::kKitButton); }

void alt_dialog::close(Node* dialog) {
    playClick();
    dialog->removeFromParent();
}

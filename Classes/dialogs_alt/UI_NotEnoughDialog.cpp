/*
 * Shows a panel saying that coins are short, with one button and a cross. The button always closes
 * the panel, and goes on to the coins dialog only if coins are on offer.
 */
#include "dialogs_alt/UI_NotEnoughDialog.h"

#include "dialogs_alt/AltDialogParts.h"
#include "dialogs_alt/UI_PurchaseCoinsLayer.h"

using namespace engine;

namespace {

constexpr int kCoinsDialogZ = 110;

} // namespace

bool UI_NotEnoughDialog::init() {
    showCoinsNotEnoughDialog();
    return true;
}

void UI_NotEnoughDialog::showCoinsNotEnoughDialog() {
    auto* panel = alt_dialog::addShadedPanel(this, "ui_jbuz_1.png");
    const float middle = panel->width() / 2;
    addSprite(panel, "ui_jbuz_6.png", {middle, 474});
    addSprite(panel, offerCoins ? "ui_wz_1.png" : "ui_wz_2.png", {middle, 324});
    addButton(panel, {"ui_tcba_5.png", "ui_tcba_6.png"}, handler(this, &UI_NotEnoughDialog::clickGetCoins),
              {middle, 108});
    alt_dialog::addCross(panel, {530, 496}, handler(this, &UI_NotEnoughDialog::clickClose));
}

void UI_NotEnoughDialog::clickGetCoins(Ref* sender) {
    clickClose(sender);
    if (offerCoins) {
        // The new dialog hangs on the running scene, because a child of this one would vanish
        // along with it. It gets no delegate.
        director().runningScene()->addChild(UI_PurchaseCoinsLayer::create(nullptr), kCoinsDialogZ);
    }
}

void UI_NotEnoughDialog::clickClose(Ref* /*sender*/) { alt_dialog::close(this); }

/*
 * Assembles the sales panel from the title, goods and price that the subclass passed to the
 * constructor. The buy button is bound to a virtual method, so a tap reaches the subclass.
 */
#include "dialogs_alt/ShopDialog.h"

#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

VXImageLabelSpriteFormated* ShopDialog::fontCoinsNumber(VXImageLabelSpriteFileType fileType,
                                                        VXImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                                        unsigned remainder) {
    // Applies the digit pictures to every label made here, whatever the other arguments are.
    return VXImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)->withDigits("wvk_ui_szl_", 1);
}

bool ShopDialog::init() {
    auto* panel = alt_dialog::addShadedPanel(this, "wvk_ui_tckt.png");
    const float middle = panel->width() / 2;
    // Hung by its top edge, so titles of different heights start on the same line.
    addSprite(panel, title, {middle, 580}, {.anchor = anchor::kTop});
    addSprite(panel, goods.picture, {middle, goods.row}, {.scale = goods.scale});
    addPrice(panel);
    addButton(panel, {"wvk_ui_get_1.png", "wvk_ui_get_2.png"}, handler(this, &ShopDialog::clickGetCoins), {middle, 83});
    addCross(panel)->setPosition({532, 659});
    return true;
}

void ShopDialog::addPrice(Node* panel) {
    const auto* coin = addSprite(panel, "wvk_ui_gold.png", {220, goods.priceRow});
    // Starts at the coin's right edge and is anchored on its left, so a longer price grows away
    // from the coin.
    auto* label = place(panel, fontCoinsNumber(), {coin->boundingBox().right(), coin->y()});
    label->setAnchorPoint(anchor::kLeft);
    label->setText(std::to_string(price));
}

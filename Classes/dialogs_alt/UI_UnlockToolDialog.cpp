/*
 * Draws the panel that sells a tool, with its price on the button and the tool's level in the
 * title, and passes a click on to the inherited sale.
 */
#include "dialogs_alt/UI_UnlockToolDialog.h"

#include "dialogs_alt/AltDialogParts.h"
#include "text/BitmapLabel.h"

using namespace engine;

bool UI_UnlockToolDialog::init() {
    auto* panel = alt_dialog::addShadedPanel(this, "ui_gmdk.png");
    addBuyButton(panel);
    auto* cross = addCross(panel);
    // The cross sits in from the top right corner by 0.35 of its own size: 21 each way for a cross
    // of 60 by 60.
    cross->setPosition(panel->size().at(1, 1) - cross->size().at(0.35F, 0.35F));
    addTitleWithLevel(panel);
    return true;
}

void UI_UnlockToolDialog::addBuyButton(Node* panel) {
    constexpr float kPriceRow = 54;
    auto* button = addButton(panel, {"ui_gmdj_1.png", "ui_gmdj_2.png"},
                             handler(this, &UI_UnlockToolDialog::clickUnlock), {panel->width() / 2, 120});
    // The coin is placed its own width in from the right edge: at 160 for a button of 200 and a
    // coin of 40.
    addSprite(button, "ui_gold.png", {button->width() - pictureSize("ui_gold.png").width, kPriceRow});
    place(button, BitmapLabel::create("bmfonts/ui_gmdj_sz.fnt", std::to_string(price)),
          {button->width() / 2, kPriceRow});
}

void UI_UnlockToolDialog::addTitleWithLevel(Node* panel) const {
    auto* title = addSprite(panel, "ui_gmwz_1.png", {panel->width() / 2, 410});
    auto* badge = addSprite(title, "ui_xsts_gk_11.png", {232, 150}, {.scale = 0.8F});
    // The badge's scale applies to its child as well, so the number appears at 0.8 * 0.8 = 0.64 of
    // its size within the title.
    place(badge, BitmapLabel::create("bmfonts/ui_xsts_gk.fnt", std::to_string(level)), badge->size().centre(),
          {.scale = 0.8F});
}

void UI_UnlockToolDialog::clickUnlock(Ref* /*sender*/) {
    // The delegate is used only inside the callback, and the first argument tells the sale whether
    // there is one.
    sell(delegate != nullptr, [this] { delegate->toolPurchaseFinished(tool); });
}

/*
 * Settles a purchase in a fixed order: check the balance, take the price and hand over the goods,
 * then close the dialog.
 */
#include "dialogs_alt/SellingDialog.h"

#include "core/Coins.h"
#include "dialogs_alt/AltDialogParts.h"
#include "dialogs_alt/UI_NotEnoughDialog.h"

using namespace engine;

void SellingDialog::clickClose(Ref* /*sender*/) { alt_dialog::close(this); }

bool SellingDialog::refuseIfShort(int balance) {
    // Having exactly the price is enough: 300 coins buy at 300, 299 do not.
    if (price <= balance) {
        return false;
    }
    alt_dialog::close(this);
    director().runningScene()->addChild(UI_NotEnoughDialog::create(true), terms.shortageZ);
    return true;
}

void SellingDialog::sell(bool hasBuyer, const std::function<void()>& handOver) {
    if (refuseIfShort(coins::balance())) {
        return;
    }
    if (hasBuyer) {
        // The lambda captures by reference, so it has to run before this call returns. A price of
        // zero still hands over the goods, but announces no change of coins.
        coins::spend(price, [&] {
            if (price != 0) {
                coins::announce();
            }
            handOver();
        });
    }
    alt_dialog::close(this);
}

MenuItem* SellingDialog::addCross(Node* panel) {
    return addButton(panel, {"wvk_ui_gbbtn_1.png", "wvk_ui_gbbtn_2.png"}, handler(this, &SellingDialog::clickClose));
}

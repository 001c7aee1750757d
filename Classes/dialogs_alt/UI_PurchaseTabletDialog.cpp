/*
 * Handles the purchase of a tablet, checking the balance first and charging before the delegate is
 * told.
 */
#include "dialogs_alt/UI_PurchaseTabletDialog.h"

#include "core/Coins.h"

using namespace engine;

void UI_PurchaseTabletDialog::clickGetCoins(Ref* sender) {
    if (refuseIfShort(coins::balance())) {
        return;
    }
    if (delegate) {
        takePrice();
        delegate->purchaseTabletFinished();
    }
    clickClose(sender);
}

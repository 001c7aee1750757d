/*
 * Handles the purchase of a potion: a short balance ends the click with the dialog's refusal, and
 * otherwise the price is taken before the delegate hears the kind.
 */
#include "dialogs_alt/UI_PurchasePotionDialog.h"

#include "core/Coins.h"

using namespace engine;

UI_PurchasePotionDialog::UI_PurchasePotionDialog(int price, bool kind)
    : ShopDialog(price, kind ? "wvk_ui_wz_1.png" : "wvk_ui_wz_3.png", kPotion), kind(kind) {}

void UI_PurchasePotionDialog::clickGetCoins(Ref* sender) {
    if (refuseIfShort(coins::balance())) {
        return;
    }
    if (delegate) {
        takePrice();
        delegate->purchasePotionFinished(kind);
    }
    clickClose(sender);
}

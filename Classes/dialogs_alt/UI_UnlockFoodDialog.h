#pragma once

#include "core/Coins.h"
#include "dialogs_alt/SellingDialog.h"

/// There is no food in the game, so there is nothing to tell.
class UI_foodPurchaseDelegate {
  protected:
    ~UI_foodPurchaseDelegate() = default;
};

/// Knows the price of a food, and draws nothing: any buttons are its owner's. It only turns away those who are short.
class UI_UnlockFoodDialog final : public SellingDialog {
  public:
    static UI_UnlockFoodDialog* create(int price) { return engine::create<UI_UnlockFoodDialog>(price); }

    explicit UI_UnlockFoodDialog(int price) : SellingDialog(price, kUnlockTerms) {}
    void setFoodPurchaseDelegate(UI_foodPurchaseDelegate* buyer) { delegate = buyer; }

    void clickUnlock(engine::Ref* /*sender*/) { refuseIfShort(coins::balance()); }

  private:
    UI_foodPurchaseDelegate* delegate = nullptr;
};

#pragma once

#include "dialogs_alt/ShopDialog.h"

class UI_PurchasePotionDelegate {
  public:
    /// The price is already paid.
    virtual void purchasePotionFinished(bool kind) = 0;

  protected:
    ~UI_PurchasePotionDelegate() = default;
};

/// Sells one of two kinds of potion. Without a delegate to hand it to, nothing is charged.
class UI_PurchasePotionDialog final : public ShopDialog {
  public:
    static UI_PurchasePotionDialog* create(int price, bool kind) {
        return engine::create<UI_PurchasePotionDialog>(price, kind);
    }

    UI_PurchasePotionDialog(int price, bool kind)
        : ShopDialog(price, kind ? "wvk_ui_wz_1.png" : "wvk_ui_wz_3.png", kPotion), kind(kind) {}

    UI_PurchasePotionDelegate* getPurchasePotionDelegate() const { return delegate; }
    void setPurchasePotionDelegate(UI_PurchasePotionDelegate* buyer) { delegate = buyer; }

    void clickGetCoins(engine::Ref* /*sender*/) override {
        sell(delegate != nullptr, [this] { delegate->purchasePotionFinished(kind); });
    }

  private:
    UI_PurchasePotionDelegate* delegate = nullptr;
    bool kind;
};

#pragma once

#include "dialogs_alt/ShopDialog.h"

class UI_PurchaseTabletDelegate {
  public:
    /// The price is already paid.
    virtual void purchaseTabletFinished() = 0;

  protected:
    ~UI_PurchaseTabletDelegate() = default;
};

/// Sells a tablet. Without a delegate to hand it to, nothing is charged.
class UI_PurchaseTabletDialog final : public ShopDialog {
  public:
    static UI_PurchaseTabletDialog* create(int price) { return engine::create<UI_PurchaseTabletDialog>(price); }

    explicit UI_PurchaseTabletDialog(int price) : ShopDialog(price, "wvk_ui_wz_4.png", kTablets) {}

    UI_PurchaseTabletDelegate* getPurchaseTabletDelegate() const { return delegate; }
    void setPurchaseTabletDelegate(UI_PurchaseTabletDelegate* buyer) { delegate = buyer; }

    void clickGetCoins(engine::Ref* /*sender*/) override {
        sell(delegate != nullptr, [this] { delegate->purchaseTabletFinished(); });
    }

  private:
    UI_PurchaseTabletDelegate* delegate = nullptr;
};

#pragma once

#include "core/Coins.h"
#include "dialogs_alt/ShopDialog.h"

/// Offers energy for coins. The game has no energy to give, so a player who could pay is not charged.
class UI_EnergyNotEnoughDialog final : public ShopDialog {
  public:
    static constexpr int kPrice = 300;

    static UI_EnergyNotEnoughDialog* create() { return engine::create<UI_EnergyNotEnoughDialog>(); }

    UI_EnergyNotEnoughDialog() : ShopDialog(kPrice, "wvk_ui_wz_6.png", kTablets) {}

    void clickGetCoins(engine::Ref* sender) override {
        if (!refuseIfShort(coinsAtOpening)) {
            clickClose(sender);
        }
    }

  private:
    int coinsAtOpening = coins::balance();
};

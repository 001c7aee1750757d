#pragma once

#include "scene/Layer.h"
#include "widgets/MenuItem.h"

/// A dialog that asks a price in coins, and the rule by which all of them spend.
class SellingDialog : public engine::Layer {
  public:
    void clickClose(engine::Ref* sender);

  protected:
    /// Where in the running scene the news of a shortage goes.
    enum ShortageZ { kShopShortageZ = 110, kUnlockShortageZ = 140 };

    SellingDialog(int price, ShortageZ shortageZ) : price(price), shortageZ(shortageZ) {}

    /// If the price is more than `balance`, the dialog gives way to the one that says so, and this answers true.
    bool refuseIfShort(int balance);
    /// Takes the price from the balance as it is now, and tells the coin bars.
    void takePrice() const;

    engine::MenuItem* addCross(engine::Node* panel);

    const int price;

  private:
    ShortageZ shortageZ;
};

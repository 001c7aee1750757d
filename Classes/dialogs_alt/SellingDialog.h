#pragma once

#include "scene/Layer.h"
#include "widgets/MenuItem.h"

/// A dialog that asks a price in coins, and the rule by which all of them spend.
class SellingDialog : public engine::Layer {
  public:
    void clickClose(engine::Ref* sender);

  protected:
    struct Terms {
        /// Where in the running scene the news of a shortage goes.
        int shortageZ;
        bool chargesWithoutBuyer;
    };
    static constexpr Terms kShopTerms{.shortageZ = 110, .chargesWithoutBuyer = false};
    static constexpr Terms kUnlockTerms{.shortageZ = 140, .chargesWithoutBuyer = true};

    SellingDialog(int price, Terms terms) : price(price), terms(terms) {}

    /// If the price is more than `balance`, the dialog gives way to the one that says so, and this answers true.
    bool refuseIfShort(int balance);
    /// Unless the coins are short at this moment: takes the price, hands the goods to a buyer, and closes.
    void sell(bool hasBuyer, const std::function<void()>& handOver);

    engine::MenuItem* addCross(engine::Node* panel);

    const int price;

  private:
    Terms terms;
};

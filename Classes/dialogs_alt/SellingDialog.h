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
    };
    static constexpr Terms kShopTerms{.shortageZ = 110};
    static constexpr Terms kUnlockTerms{.shortageZ = 140};

    SellingDialog(int price, Terms terms) : price(price), terms(terms) {}

    /// If the price is more than `balance`, the dialog gives way to the one that says so, and this answers true.
    bool refuseIfShort(int balance);
    /// Unless the coins are short at this moment: takes the price and hands the goods to the buyer, both in one
    /// commit, and closes. With no buyer, nothing is taken.
    void sell(bool hasBuyer, const std::function<void()>& handOver);

    engine::MenuItem* addCross(engine::Node* panel);

    const int price;

  private:
    Terms terms;
};

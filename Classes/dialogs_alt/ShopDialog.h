#pragma once

#include "dialogs_alt/SellingDialog.h"
#include "kit_sprite/VXImageLabelSpriteFormated.h"

/// The stall at which energy, potions and tablets are sold: a title, the goods, their price and a button.
class ShopDialog : public SellingDialog {
  public:
    /// A label in the price's digits.
    static VXImageLabelSpriteFormated* fontCoinsNumber(VXImageLabelSpriteFileType fileType = {},
                                                       VXImageLabelSpriteTextAlignment alignment = {},
                                                       unsigned maxLength = 0, unsigned remainder = 0);

    bool init() override;
    /// The buy button.
    virtual void clickGetCoins(engine::Ref* sender) = 0;

  protected:
    struct Goods {
        const char* picture;
        float scale;
        float row;
        float priceRow;
    };
    static constexpr Goods kTablets{.picture = "wvk_ui_sys.png", .scale = 1, .row = 360, .priceRow = 226};
    static constexpr Goods kPotion{.picture = "wvk_ui_yst.png", .scale = 0.75F, .row = 340, .priceRow = 210};

    ShopDialog(int price, const char* title, const Goods& goods)
        : SellingDialog(price, kShopTerms), title(title), goods(goods) {}

  private:
    void addPrice(engine::Node* panel);

    const char* title;
    Goods goods;
};

#pragma once

#include "scene/Layer.h"

/// Says that the coins are too few. With `offerCoins`, its button leads on to the dialog that gives more.
class UI_NotEnoughDialog final : public engine::Layer {
  public:
    static UI_NotEnoughDialog* create(bool offerCoins) { return engine::create<UI_NotEnoughDialog>(offerCoins); }

    explicit UI_NotEnoughDialog(bool offerCoins) : offerCoins(offerCoins) {}
    bool init() override;
    void showCoinsNotEnoughDialog();

    void clickGetCoins(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

  private:
    bool offerCoins;
};

#pragma once

#include "kit_scene/PXIAPScene.h"

/// Every close makes both calls, in this order.
class KP_PurchaseCoinsDelegate {
  public:
    /// The balance may have changed.
    virtual void onPurchaseSucceeded() = 0;
    virtual void onClosePurchaseCoins() = 0;

  protected:
    ~KP_PurchaseCoinsDelegate() = default;
};

/// The dialog behind a coin bar's plus button. It points to the mini-games, and stays open while they are played.
class KP_PurchaseCoinsLayer final : public PXIAPScene {
  public:
    static KP_PurchaseCoinsLayer* create(KP_PurchaseCoinsDelegate* delegate) {
        return engine::create<KP_PurchaseCoinsLayer>(delegate);
    }
    /// What a plus button does: clicks, and opens the dialog on the running scene.
    static void openFor(KP_PurchaseCoinsDelegate* delegate);

    explicit KP_PurchaseCoinsLayer(KP_PurchaseCoinsDelegate* delegate) : delegate(delegate) {}
    /// Leaves the back key to the scene below.
    bool init() override;

    void goBack(engine::Ref* sender);
    void clickGetCallback(engine::Ref* sender);

  private:
    KP_PurchaseCoinsDelegate* delegate;
};

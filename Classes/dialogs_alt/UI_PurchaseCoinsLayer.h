#pragma once

#include "kit_scene/PXIAPScene.h"

/// The close button makes both calls, in this order.
class UI_PurchaseCoinsDelegate {
  public:
    virtual void coinsLayerFinished() = 0;
    virtual void coinsLayerClosed() = 0;

  protected:
    ~UI_PurchaseCoinsDelegate() = default;
};

/// Offers coins for watching a video. It only asks for the video: GameSharedService pays when the host reports it.
class UI_PurchaseCoinsLayer final : public PXIAPScene {
  public:
    static UI_PurchaseCoinsLayer* create(UI_PurchaseCoinsDelegate* delegate) {
        return engine::create<UI_PurchaseCoinsLayer>(delegate);
    }

    explicit UI_PurchaseCoinsLayer(UI_PurchaseCoinsDelegate* delegate) : delegate(delegate) {}
    /// Leaves the back key to the scene below.
    bool init() override;

    void goBack(engine::Ref* sender);
    void clickGetByVideoCallback(engine::Ref* sender);
    /// Has no button, and despite its name also asks for a video.
    void clickGetByMiniGameCallback(engine::Ref* sender) { clickGetByVideoCallback(sender); }

  private:
    UI_PurchaseCoinsDelegate* delegate;
};

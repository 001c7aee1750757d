#pragma once

#include "arcade/MiniGameBaseLayer.h"
#include "arcade/MiniGamePropInfo.h"

/// A pop-up that offers to win a prop by playing the mini-games.
class MiniGameCommomPopLayer final : public MiniGameBaseLayer {
  public:
    static engine::Scene* scene(MiniGamePropInfo* prop);
    static MiniGameCommomPopLayer* create() { return engine::create<MiniGameCommomPopLayer>(); }

    bool init() override;

  private:
    void UseThisProp(engine::Ref* sender);
    void ClosePopLayer(engine::Ref* /*sender*/) { removeFromParent(); }
};

#pragma once

#include "arcade/MiniGameBaseLayer.h"

/// A pop-up that shows the stage number of the game being played.
class MiniGameLevel final : public MiniGameBaseLayer {
  public:
    static engine::Scene* scene();
    static MiniGameLevel* create() { return engine::create<MiniGameLevel>(); }

    bool init() override;
    void actionEndCallback(engine::Ref* /*sender*/) { close(); }
    void close() { removeFromParent(); }
};

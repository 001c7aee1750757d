#pragma once

#include "arcade/MiniGameDelegates.h"
#include "arcade/MiniGamePopLayer.h"

/// A tapping finger over the dimmed game. The touch that starts the game does not reach it.
class MiniGameTapLayer final : public engine::Layer {
  public:
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    static MiniGameTapLayer* create(MiniGameTapLayerFinishedDelegate* delegate) {
        return engine::create<MiniGameTapLayer>(delegate);
    }

    explicit MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate) : delegate(delegate) {}

    bool init() override;
    void update(float seconds) override;
    void close() { removeFromParent(); }

  private:
    MINIGAMEUI::MiniGamePopLayer* shade = nullptr;
    MiniGameTapLayerFinishedDelegate* delegate;
};

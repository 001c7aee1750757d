#pragma once

#include "arcade/MiniGameBaseLayer.h"
#include "arcade/MiniGameRules.h"

/// The scene pushed over a paused game: go on, start again, or leave without a result.
class MiniGamePause final : public MiniGameBaseLayer {
  public:
    static engine::Scene* scene();
    static MiniGamePause* create() { return engine::create<MiniGamePause>(); }

    bool init() override;
    void Restart(engine::Ref* sender);
    void Quit(engine::Ref* sender);

  private:
    void addTitleBar();
    void addChoices();
    void closePause(engine::Ref* sender);
    void closePage(float seconds);

    engine::RefPtr<engine::Layer> container;
    int gameId = globle_GameId;
};

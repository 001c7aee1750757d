#pragma once

#include "arcade/MiniGamePopLayer.h"
#include "arcade/MiniGameRules.h"

/// What the practice result and the unlock result have in common: the run's numbers, on a clear shade.
class MiniGameResultBase : public engine::Layer {
  public:
    bool init() override;
    /// Builds the panel from the numbers.
    virtual void initResultLayer() = 0;

  protected:
    /// Takes the numbers, and answers the node in which the pop-up joins the game's scene.
    engine::Scene* present(int runScore, int runCoins, int bestScore);

    MINIGAMEUI::MiniGamePopLayer* shade = nullptr;
    int gameId = globle_GameId;
    int score = 0;
    int coins = 0;
    int best = 0;
};

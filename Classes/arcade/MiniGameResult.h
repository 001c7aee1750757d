#pragma once

#include "arcade/MiniGameResultBase.h"

/// The result of a practice run. Leaving it pays the coins.
class MiniGameResult final : public MiniGameResultBase {
  public:
    static engine::Scene* scene(int score, int coins, int best) { return create()->present(score, coins, best); }
    static MiniGameResult* create() { return engine::create<MiniGameResult>(); }

    bool init() override;
    void initResultLayer() override;
    void update(float /*seconds*/) override { ++frames; }

    /// Pays the coins, and leaves their number for the hub to count up.
    void upLoadData();
    void Quit(engine::Ref* sender);
    /// Pays, and starts the same game again in the place of this one.
    void Restart(engine::Ref* sender);
    /// Flashes the words "game over" and darkens the game.
    void initGameOver();

  private:
    void addCoins(engine::Sprite* panel);
    /// Answers false, and does nothing, while the pop-up is too new to be left.
    bool payIfReady();

    int frames = 0;
};

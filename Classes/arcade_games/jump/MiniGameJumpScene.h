#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/jump/JumpGameLayer.h"

/// Jump: tilt the device to bounce from platform to platform. The score is the greatest height reached.
class MiniGameJumpScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameJumpScene* create() { return engine::create<MiniGameJumpScene>(); }

    MiniGameJumpScene() : MiniGameRun(kJumpGame) {}

    bool init() override;
    void update(float seconds) override;
    void goStart() override;

    void placeScenery(engine::Vec2 offset);

  private:
    void addBackgrounds();
    bool beatsBest(int points, int bestSoFar) const override { return points >= bestSoFar; }

    engine::Sprite* repeatingBackground = nullptr;
    float backgroundRepeat = 0; // Whole pictures of it, half its height.
    engine::Sprite* startBackground = nullptr;
    JumpGameLayer* world = nullptr;
};

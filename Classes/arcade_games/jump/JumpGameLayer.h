#pragma once

#include "arcade_games/jump/Jumper.h"
#include "scene/Layer.h"

/// The world of the jump game: the jumper, the clouds, and the platforms that are laid out a screen ahead.
class JumpGameLayer final : public engine::Layer {
  public:
    static JumpGameLayer* createLevel(MiniGameRun& game);

    bool init() override;
    void update(float seconds) override;
    void onAcceleration(const engine::Acceleration& reading) override;

    Jumper& getJumper() const { return *jumper; }

  private:
    void loadLevel(MiniGameRun& game);
    void addClouds();
    /// Steers the jumper by the tilt.
    void didOperate();

    // A "matrix" is a pattern of platforms.
    bool needsPattern() const;
    void InitMatrix();
    void MatrixUpdate();
    void InitOneMatrix(int number);

    Jumper* jumper = nullptr;
    engine::Acceleration tilt;
    float nextPatternBase = 0;
};

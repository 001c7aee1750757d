#pragma once

#include "scene/Sprite.h"

class MiniGameBreakOutScene;

/// A brick of break-out. It breaks at the first touch of a ball or a rocket, and so scores once.
class Brick final : public engine::Sprite {
  public:
    Brick(MiniGameBreakOutScene& game, int pictureNumber, int row);

    void update(float seconds) override;

  private:
    /// Sends back the first ball that touches it, and answers whether there was one.
    bool hitBall();
    /// Whether the flying rocket touches it.
    bool HitRockrt() const;
    void CreateProp();

    MiniGameBreakOutScene& game;
    int row; // From the top.
};

#pragma once

#include "scene/Sprite.h"

class MiniGameBreakOutScene;

/// A ball of break-out. Nothing changes its angle: it only ever goes in the four directions of its launch.
class Ball final : public engine::Sprite {
  public:
    explicit Ball(const MiniGameBreakOutScene& game);

    void update(float seconds) override;

    bool isLost() const { return lost; }
    /// A lost ball touches nothing.
    bool touches(const engine::Node& other) const { return !lost && boundingBox().intersects(other.boundingBox()); }

    void reverseAcross() { speed.x = -speed.x; }
    void reverseUpwards() { speed.y = -speed.y; }
    void lose();

  private:
    void SetBallPostion();

    const MiniGameBreakOutScene& game;
    engine::Vec2 speed; // In units a tick.
    bool lost = false;
};

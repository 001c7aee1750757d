#pragma once

#include "scene/Sprite.h"

class MiniGameBreakOutScene;

/// A ball of break-out. It goes in the four directions of its launch, unless it is sent towards a brick because it
/// has found none for too long.
class Ball final : public engine::Sprite {
  public:
    explicit Ball(const MiniGameBreakOutScene& game);

    void update(float seconds) override;

    bool isLost() const { return lost; }
    /// A lost ball touches nothing.
    bool touches(const engine::Node& other) const { return !lost && boundingBox().intersects(other.boundingBox()); }

    /// In units a tick.
    engine::Vec2 getSpeed() const { return speed; }
    void reverseAcross() { speed.x = -speed.x; }
    void reverseUpwards() { speed.y = -speed.y; }
    /// At the same speed.
    void sendTowards(engine::Vec2 way);
    void lose();

  private:
    void SetBallPostion();

    const MiniGameBreakOutScene& game;
    engine::Vec2 speed;
    bool lost = false;
};

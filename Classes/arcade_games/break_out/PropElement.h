#pragma once

#include "arcade_games/break_out/BreakOutRules.h"
#include "scene/Sprite.h"

class MiniGameBreakOutScene;

/// One of break-out's two falling props, or the rocket that the second of them gives.
///
/// A run has one of each prop, which is dropped again and again. A prop that is missed falls for ever, and so never
/// comes back.
class PropElement final : public engine::Sprite {
  public:
    PropElement(MiniGameBreakOutScene& game, break_out::PropKind kind);

    void update(float seconds) override;

    /// A prop that falls, or a rocket that flies.
    bool isMoving() const { return moving; }

    bool canDrop() const { return !moving && stock > 0; }
    void dropFrom(engine::Vec2 point);
    /// Sends the rocket off from the paddle.
    void fire() { moving = true; }

  private:
    void RocketProcess();
    void fall();

    MiniGameBreakOutScene& game;
    break_out::PropKind kind;
    int stock = break_out::kPropStock;
    bool moving = false;
};

#pragma once

#include "scene/Sprite.h"

class MiniGameBreakOutScene;

/// Break-out's paddle. Its top sends a ball back at the same angle, or out of a loop; a ball that meets its side is
/// lost.
class Plate final : public engine::Sprite {
  public:
    explicit Plate(const MiniGameBreakOutScene& game);

    void update(float seconds) override;

    /// As far as the walls allow.
    void slideBy(float distance);

  private:
    const MiniGameBreakOutScene& game;
};

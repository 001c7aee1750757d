#pragma once

#include "arcade_games/Figure.h"
#include "arcade_games/bird_fly/BirdFlyRules.h"

class MiniGameBirdFlyScene;

/// A pick-up in the bird's world, or a cloud or a hill of the far scenery.
class BirdFlyElement final : public Figure {
  public:
    BirdFlyElement(MiniGameBirdFlyScene& game, bird_fly::Kind kind);

    void update(float seconds) override;

    bird_fly::Kind getKind() const { return kind; }
    /// Puts it at `across`, at a height drawn from those that suit its kind.
    void placeAt(float across);

  private:
    int drawHeight() const;
    engine::Vec2 onScreen() const { return parent()->toWorld(position()); }

    /// Scenery that has left on the left comes round again.
    void CloudAndGrassProcess();
    /// A balloon floats up as it nears the screen.
    void MoveProcess();
    void meetBird();

    MiniGameBirdFlyScene& game;
    bird_fly::Kind kind;
    float riseSpeed = 0;
};

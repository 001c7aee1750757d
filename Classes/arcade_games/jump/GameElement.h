#pragma once

#include "arcade_games/jump/Jumper.h"

/// A platform of the jump game, good for one bounce, or a cloud that drifts behind the platforms.
class GameElement final : public Figure {
  public:
    enum class Kind { Platform, Cloud };

    GameElement(Jumper& jumper, Kind kind);

    void update(float seconds) override;

    /// Puts a cloud at that height, somewhere near the middle of the screen.
    void floatAt(float height);

  private:
    void propUpdate();
    void cloudUpdate();

    Jumper& jumper;
    Kind kind;
};

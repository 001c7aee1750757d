#pragma once

#include "arcade_games/Figure.h"

#include <optional>

class MiniGameRun;

/// The player of the jump game. Speeds are in units a tick.
class Jumper final : public Figure {
  public:
    enum class State {
        Hopping, ///< On the spot, before the start.
        Armed,   ///< It will be launched when this hop is over.
        Flying,
    };

    explicit Jumper(MiniGameRun& run);

    void update(float seconds) override;

    /// Launched, and not yet fallen out of the game.
    bool isInFlight() const;
    float verticalSpeed() const { return speed.y; }

    void arm() { state = State::Armed; }
    void setHorizontalSpeed(float across) { speed.x = across; }
    /// Off a platform. This never slows the jumper down.
    void bounce();

  private:
    void hop();
    void leaveTheGround();
    void YSpeedUpdate();
    /// Ends the run after a fall of more than a screen.
    void comfirmGameOver();

    MiniGameRun& game;
    engine::Vec2 speed;
    State state = State::Hopping;
    std::optional<float> fallStart; // Empty while it rises.
};

#pragma once

#include "arcade_games/Figure.h"

class MiniGameRun;

/// The player of bird fly. Speeds are in units a tick.
class Bird final : public Figure {
  public:
    enum class State { Gliding, Flying, Down };

    explicit Bird(MiniGameRun& run);

    void update(float seconds) override;

    bool isFlying() const { return state == State::Flying; }
    bool isStunned() const { return speed.x == 0; }

    void takeOff();
    /// Whether a finger asks for height. It is ignored once the player has lost control.
    void setRising(bool wanted) { rising = wanted && underControl; }
    /// Beats the wings, if a finger asks for it.
    void climb();
    /// For good: from now on the bird only falls.
    void loseControl();
    /// A balloon has burst beneath it.
    void toss();
    /// It drops like a stone.
    void stun();

  private:
    void YSpeedUpdate();
    /// Stops the climb at the ceiling, and the run at the ground.
    void comfirmGameOver();

    MiniGameRun& game;
    engine::Vec2 speed;
    State state = State::Gliding;
    bool rising = false;
    bool underControl = true;
};

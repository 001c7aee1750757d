#pragma once

#include "app/Runtime.h"
#include "window/GlWindow.h"

namespace desktop {

/// Turns the mouse, the keyboard and whatever real sensors there are into a phone's fingers, back key and tilt.
class Controls {
  public:
    Controls(engine::Runtime& runtime, const GlWindow& window);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    void handle(const SDL_Event& event);
    /// Gives the game this frame's tilt.
    void steer();

  private:
    enum class Phase { Down, Move, Up };

    void touch(Phase phase, int finger, engine::Vec2 windowPoint);
    engine::Acceleration tilt() const;

    engine::Runtime& runtime_;
    const GlWindow& window_;
    SDL_Sensor* accelerometer_ = nullptr;
    std::optional<float> heldAcross_; // The pointer while it is held: -1 at the left edge, 1 at the right.
};

} // namespace desktop

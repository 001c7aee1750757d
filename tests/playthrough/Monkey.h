#pragma once

#include "driver/Driver.h"

#include <map>
#include <random>

/// A child at its worst: up to three fingers, double taps, holds, wild drags, tilting, the back key and the home key.
/// It has its own dice, so a seed replays it exactly.
class Monkey {
  public:
    Monkey(desktop::Driver& driver, unsigned seed) : driver_(driver), dice_(seed) {}

    /// Perhaps some mischief, and then one tick.
    void misbehave();
    /// Lifts every finger, holds the device level and comes back to the game.
    void calmDown();
    /// Taps the button that it has tried least, or else swipes or taps anywhere, and waits a moment.
    void tryAButton();

  private:
    struct Finger {
        bool isDown = false;
        engine::Vec2 at;
        engine::Vec2 goal;
        int ticksLeft = 0;
    };

    bool oneIn(unsigned count) { return dice_() % count == 0; }
    float within(float length) { return length * static_cast<float>(dice_() % 1001) / 1000; }
    engine::Vec2 anywhere();
    /// A point on a visible node that `suits`, or anywhere when there is none.
    engine::Vec2 on(const std::function<bool(const engine::Node&)>& suits);
    /// A point on a tool that may be taken, even on a part of it outside the window, where no finger can be but a host
    /// may say one is. Anywhere when there is none.
    engine::Vec2 onAnyPartOfATool();
    void tap(engine::Vec2 point, int finger);
    /// Half a window up or down from near an edge, as a finger scrolls a list.
    void swipe();
    void begin(int id, Finger& finger);
    void carryOn(int id, Finger& finger);

    desktop::Driver& driver_;
    std::mt19937 dice_;
    std::array<Finger, 3> fingers_;
    bool inBackground_ = false;
    std::map<std::string, int> tries_;
};

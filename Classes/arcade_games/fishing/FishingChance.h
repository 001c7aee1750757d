// The fishing game's dice.
#pragma once

#include "arcade/MiniGameRules.h"
#include "arcade_games/fishing/FishingRules.h"
#include "base/Ticks.h"

namespace fishing {

inline int randomIn(Band band) { return createRandomInt(band.low, band.high); }
inline float randomTenths(int low, int high) { return static_cast<float>(createRandomInt(low, high)) / 10; }

/// A wait of some whole number of seconds, counted in ticks.
class RandomWait {
  public:
    explicit RandomWait(Band seconds) : seconds(seconds) { restart(); }

    void tick() { --ticksLeft; }
    bool isDue() const { return ticksLeft <= 0; }
    bool isOverdue() const { return ticksLeft < 0; }
    void restart() { ticksLeft = randomIn(seconds) * engine::kTicksPerSecond; }

  private:
    Band seconds;
    int ticksLeft = 0;
};

} // namespace fishing

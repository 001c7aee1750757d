#pragma once

#include "base/Ticks.h"

#include <algorithm>
#include <chrono>

namespace desktop {

/// Turns real time into ticks: sixty a second whatever the display's rate. A slow frame is caught up, but only by
/// a few ticks, so that a stall does not make the game leap.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMostTicksPerFrame = 6;

    explicit FramePacer(Clock::time_point start) : nextTick_(start) {}

    int ticksDue(Clock::time_point now) {
        nextTick_ = std::max(nextTick_, now - (kMostTicksPerFrame - 1) * kTick);
        int due = 0;
        for (; nextTick_ <= now; nextTick_ += kTick) {
            ++due;
        }
        return due;
    }

    Clock::time_point nextTick() const { return nextTick_; }

  private:
    static constexpr auto kTick = Clock::duration(std::chrono::seconds(1)) / engine::kTicksPerSecond;

    Clock::time_point nextTick_;
};

} // namespace desktop

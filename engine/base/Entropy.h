// The one seam through which the time of day and chance reach the game, so that a seed, a start time and a list
// of inputs replay a run exactly. Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// Whole seconds since the epoch.
std::int64_t currentTime();

/// Uniform in [0, count). An empty range answers 0.
int randomBelow(int count);

/// Uniform in [low, high]. An empty range answers `low`.
int randomBetween(int low, int high);

/// Uniform in [0, 1].
float randomFraction();

/// For the runtime: without a seed every run differs; with a start time the clock follows the ticks.
namespace entropy {
void reset(std::optional<std::uint32_t> seed, std::optional<std::int64_t> startTime);
void countTick();
} // namespace entropy

} // namespace engine

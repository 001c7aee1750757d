/*
 * Draws chance from one generator and tells the time from either the system clock or a tick count,
 * all in one state behind a mutex. Each function takes the lock for itself, and the mutex is not
 * recursive, so none may be called with it held.
 */
#include "base/Entropy.h"

#include "base/Ticks.h"

#include <ctime>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
    std::optional<std::int64_t> startTime;
    std::int64_t ticks = 0;
};

State& state() {
    static State instance;
    return instance;
}

// The standard fixes the generator's sequence but not its distributions', so those are done by hand.
std::uint64_t draw() {
    const std::scoped_lock lock(state().mutex);
    return state().generator();
}

} // namespace

std::int64_t currentTime() {
    const std::scoped_lock lock(state().mutex);
    const auto& start = state().startTime;
    return start ? *start + state().ticks / kTicksPerSecond : std::time(nullptr);
}

// An empty range uses up no draw, which matters to a replayed sequence.
int randomBelow(int count) { return count > 0 ? randomBetween(0, count - 1) : 0; }

int randomBetween(int low, int high) {
    if (high < low) {
        return low;
    }
    // Counted in 64 bits, since the full int range holds 2^32 values. The draw is below 2^32, so
    // the product still fits. For 1 to 6, a draw of 2^31 gives 6 * 2^31 >> 32 = 3, hence 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((draw() * count) >> 32U));
}

float randomFraction() { return static_cast<float>(static_cast<double>(draw()) / std::mt19937::max()); }

void entropy::reset(std::optional<std::uint32_t> seed, std::optional<std::int64_t> startTime) {
    const std::scoped_lock lock(state().mutex);
    state().generator.seed(seed ? *seed : std::random_device{}());
    state().startTime = startTime;
    state().ticks = 0;
}

void entropy::countTick() {
    const std::scoped_lock lock(state().mutex);
    ++state().ticks;
}

} // namespace engine

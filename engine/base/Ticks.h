#pragma once

namespace engine {

/// Game time passes in fixed steps, whatever the display's rate or the machine's load.
inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0F / kTicksPerSecond;

/// A length of game time. It may hold a fraction, but whole ticks are exact.
using Ticks = double;

/// 0.3F seconds is 18.0000007 ticks, and would end a tick late if it were not snapped to 18.
constexpr Ticks toTicks(float seconds) {
    constexpr Ticks kSnap = 1e-3;
    const Ticks exact = seconds > 0 ? static_cast<Ticks>(seconds) * kTicksPerSecond : 0;
    const auto whole = static_cast<Ticks>(static_cast<long long>(exact + kSnap));
    return exact < whole + kSnap ? whole : exact;
}

} // namespace engine

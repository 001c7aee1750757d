#pragma once

#include <optional>

namespace break_out {

/// The inside of the walls.
struct Field {
    float left = 0;
    float right = 0;
    float top = 0;
    float floor = 0; ///< The top of the bar that the paddle slides on.
};

enum class PropKind { ExtraBall = 1, RocketProp, Rocket };

/// A run has this many of each of the two props.
inline constexpr int kPropStock = 3;
/// The bricks of this many rows from the top never drop one.
inline constexpr int kRowsWithoutProps = 6;

/// What a broken brick drops, by a roll from 0 to 99. A prop that cannot drop just now gives way to the other.
constexpr std::optional<PropKind> propFor(int roll, bool extraBallReady, bool rocketReady) {
    if (roll <= 60 || !(extraBallReady || rocketReady)) {
        return std::nullopt;
    }
    const bool extraBall = extraBallReady && rocketReady ? roll > 75 : extraBallReady;
    return extraBall ? PropKind::ExtraBall : PropKind::RocketProp;
}

} // namespace break_out

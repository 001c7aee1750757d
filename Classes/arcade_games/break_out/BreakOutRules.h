#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace break_out {

/// The inside of the walls.
struct Field {
    float left = 0;
    float right = 0;
    float top = 0;
    float floor = 0; ///< The top of the bar that the paddle slides on.
};

enum class PropKind { ExtraBall = 1, RocketProp, Rocket };

/// A ball is launched upwards to the right or to the left, at an angle in one of these ranges: degrees
/// anticlockwise from the rightward level, ends included.
inline constexpr std::pair kRightwardLaunch{25, 75};
inline constexpr std::pair kLeftwardLaunch{115, 165};
/// No brick broken for this long, and the balls are caught in a path that misses every brick left. The paddle
/// then sends the next ball that it meets towards a brick, so that a player who keeps the ball never waits long.
inline constexpr float kMostSecondsWithoutABrick = 30;

/// Whether a ball could be launched that way, `across` and `up`.
inline bool isLaunchDirection(float across, float up) {
    const double degrees = std::atan2(up, across) * 180 / std::numbers::pi;
    const auto within = [degrees](std::pair<int, int> range) {
        return degrees >= range.first && degrees <= range.second;
    };
    return within(kRightwardLaunch) || within(kLeftwardLaunch);
}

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

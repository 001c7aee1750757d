// The boxes, the odds of their toys, and what counts as a swipe.
#pragma once

#include "base/Geometry.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sorting {

inline constexpr int kKindCount = 16;
/// No more toys of one kind than this follow each other.
inline constexpr int kLongestRun = 3;

enum class Side { Left, Right };

struct Box {
    Side side;
    float up;       ///< As a fraction of the screen's height.
    int opensAfter; ///< This many sorted toys.
};

inline constexpr std::array<Box, 4> kBoxes{{
    {Side::Left, 0.1F, 0},
    {Side::Right, 0.1F, 0},
    {Side::Right, 0.3F, 6},
    {Side::Left, 0.3F, 12},
}};

constexpr int openBoxCount(int sorted) {
    return static_cast<int>(std::ranges::count_if(kBoxes, [=](const Box& box) { return sorted >= box.opensAfter; }));
}

/// Whose toy comes next, for a roll from 0 to 99. The newest box is the likeliest.
constexpr int boxForRoll(int openBoxes, int roll) {
    // The least roll for each box, when two, three and four are open.
    constexpr std::array<std::array<int, kBoxes.size()>, 3> kLeastRolls{{{51, 0}, {71, 41, 0}, {81, 61, 31, 0}}};
    const auto& leastRolls = kLeastRolls[openBoxes - 2];
    return static_cast<int>(std::ranges::count_if(leastRolls, [=](int least) { return roll < least; }));
}

/// Nothing while the finger has not gone far enough, or when it began in the top right of the screen.
constexpr std::optional<Side> swipeBetween(engine::Vec2 start, engine::Vec2 now, engine::Size design) {
    const float reach = 0.4F * design.height;
    const float leastTravel = 0.1F * design.width;
    const float travel = now.x - start.x;
    if ((start.x >= reach && start.y >= reach) || (travel >= -leastTravel && travel <= leastTravel)) {
        return std::nullopt;
    }
    return travel > 0 ? Side::Right : Side::Left;
}

} // namespace sorting

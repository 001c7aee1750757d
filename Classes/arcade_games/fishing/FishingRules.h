// What a catch is worth, and where it is found.
#pragma once

#include "base/Geometry.h"

#include <algorithm>

namespace fishing {

inline constexpr int kFishKinds = 16;
inline constexpr int kSmallFishKinds = 5;

struct Prize {
    int points;
    float reelSpeed; ///< As a share of the speed of a cast.
};

inline constexpr Prize kSmallFish{2, 1}, kBigFish{5, 0.5F}, kShell{10, 1};

constexpr Prize prizeForFish(int kind) { return kind <= kSmallFishKinds ? kSmallFish : kBigFish; }

/// Whole numbers from `low` to `high`, both included.
struct Band {
    int low;
    int high;

    constexpr bool operator==(const Band&) const = default;
};

/// The sea gives way on a short screen, so that there is always room for the sky.
constexpr float seaTopFor(float seaHeight, engine::Size design) {
    constexpr int kSkyHeight = 300;
    return std::min(seaHeight, static_cast<float>(static_cast<int>(design.height) - kSkyHeight));
}

/// Clear of the sea bed and of the surface.
constexpr Band swimmingBand(float seaTop, float fishHeight, engine::Size design) {
    return {static_cast<int>(0.1F * design.height), static_cast<int>(seaTop - 2 * fishHeight)};
}

/// What the boat, the line and everything in the water are laid out by.
struct Waters {
    float seaTop = 0;
    engine::Vec2 liftPoint; ///< The top of a catch's flight to the boat.
    engine::Vec2 boatPoint; ///< Where it lands.
    float pixelFactor = 1;  ///< Multiplies speeds and distances.
};

} // namespace fishing

// What the bird meets on its way, and what each thing does to it.
#pragma once

#include "arcade/MiniGameRules.h"

namespace bird_fly {

enum class Kind { Heart, WhiteBalloon, BlackBalloon, DarkCloud, Cloud, Hill };

struct PickUp {
    const char* picture;
    const char* string; ///< What hangs from a balloon.
    int fewest, most;   ///< In one group.
    float reach;        ///< The share of the two pictures' size within which the bird meets it.
    int extraSeconds;
    const char* label;
    const char* sound;
};

/// In the order of the first four kinds.
inline constexpr std::array<PickUp, 4> kPickUps{{
    {"xin.png", nullptr, 1, 2, 1.0F, 3, "add3.png", "WhackBoo_time.mp3"},
    {"qiqiu1.png", "xian1.png", 2, 5, 0.7F, 1, "add1.png", "WhackBoo_normal.mp3"},
    {"qiqiu2.png", "xian2.png", 2, 3, 0.7F, -3, "reduce3.png", "WhackBoo_baohu.mp3"},
    {"wuyun.png", nullptr, 2, 5, 0.7F, 0, nullptr, "WhackBoo_boom.mp3"},
}};

constexpr const PickUp& pickUpOf(Kind kind) { return kPickUps.at(static_cast<std::size_t>(kind)); }
constexpr bool isBalloon(Kind kind) { return kind == Kind::WhiteBalloon || kind == Kind::BlackBalloon; }
constexpr bool isScenery(Kind kind) { return kind == Kind::Cloud || kind == Kind::Hill; }

inline constexpr int kHighestRoll = 99;

/// A stretch of the flight, and the highest roll that gives each of the first three kinds there.
struct Band {
    float from;
    std::array<int, 3> highestRolls;
};

inline constexpr std::array<Band, 4> kBands{{
    {dynamicValue(400), {99, 99, 99}},
    {dynamicValue(2000), {40, 99, 99}},
    {dynamicValue(3000), {25, 50, 99}},
    {dynamicValue(5000), {20, 40, 60}},
}};

/// What a group is made of, at that distance from the start. `roll` is from 1 to `kHighestRoll`.
constexpr Kind kindOfGroup(float distance, int roll) {
    Band band = kBands.front();
    for (const Band& later : kBands) {
        if (distance > later.from) {
            band = later;
        }
    }
    int kind = 0;
    for (const int highest : band.highestRolls) {
        kind += roll > highest ? 1 : 0;
    }
    return static_cast<Kind>(kind);
}

} // namespace bird_fly

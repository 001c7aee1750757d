// What can come out of a hole, and what it is worth.
#pragma once

#include <array>

enum class whackType {
    Coin,
    DoubleCoin,
    GuardedCoin, ///< Its mole wears a helmet, which the first tap knocks off.
    Clock,
    Bomb,
    None = 255,
};

/// The picture of each type, in the game's folder.
inline constexpr std::array picName{"coins1.png", "coinsx2.png", "coins2.png", "time.png", "bomb.png"};

namespace whack {

inline constexpr int kSide = 3;
inline constexpr int kHoleCount = kSide * kSide;
/// How far an item climbs out of its hole.
inline constexpr float kRise = 140;

/// What a tap that scores does.
struct Reward {
    int points;
    int seconds;
    const char* sound;
};

inline constexpr std::array<Reward, picName.size()> kRewards{{
    {40, 0, "WhackBoo_normal.mp3"},
    {200, 0, "WhackBoo_coin.mp3"},
    {100, 0, "WhackBoo_normal.mp3"},
    {5, 5, "WhackBoo_time.mp3"},
    {-5, -5, "WhackBoo_boom.mp3"},
}};

constexpr const char* pictureOf(whackType type) { return picName.at(static_cast<int>(type)); }
constexpr const Reward& rewardFor(whackType type) { return kRewards.at(static_cast<int>(type)); }

/// How long an item waits for a tap. Coins linger early in the run.
constexpr float staySeconds(whackType type, int elapsedSeconds) {
    return elapsedSeconds > 20 || type == whackType::Clock || type == whackType::Bomb ? 1.5F : 2;
}

} // namespace whack

// The cards' pictures, and what a run pays.
#pragma once

#include "arcade/MiniGameRules.h"
#include "arcade/MiniGameSharedService.h"

#include <algorithm>

/// Which picture a card has, from 0. Types 2g and 2g + 1 are the look-alikes of group g, and are never dealt together.
using picType = int;

namespace card_memory {

inline constexpr picType kNoPicture = 255;
inline constexpr int kGroupCount = 9;
inline constexpr int kNoGroup = -1;

inline constexpr int kSide = 4;
inline constexpr int kCardCount = kSide * kSide;
inline constexpr int kPairCount = kCardCount / 2;

/// Every mismatch takes one point away.
inline constexpr int kStartScore = 60;

/// All the coins for a few mismatches, and then fewer with each, down to none.
constexpr int coinsForScore(int score) {
    constexpr float kPayingPoints = 16;
    constexpr float kFullScore = entryForGame(kMiniGameMaxCoinScores, kCardMemoryGame);
    const float earned = std::clamp(static_cast<float>(score) - (kFullScore - kPayingPoints), 0.0F, kPayingPoints);
    return static_cast<int>(MiniGameSharedService::getMaxCoins() * earned / kPayingPoints);
}

} // namespace card_memory

/// One card of the pack.
struct CarTpye {
    picType type = card_memory::kNoPicture;
    bool used = false; ///< It has been dealt.
};

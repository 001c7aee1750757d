// The rules of the free gift: when one is due, and what is in it.
#pragma once

#include <array>

namespace timed_bonus {

inline constexpr const char* kClaimsKey = "SANDBOX_CURRENT_BONUS_TIMES";
inline constexpr int kMostClaims = 10;

struct Prize {
    int coins;
    const char* openBox;
};

inline constexpr std::array<Prize, 3> kPrizes{{{10, "box2.png"}, {30, "box3.png"}, {50, "box4.png"}}};

/// An hour for the first gift, and a day for each later one.
constexpr int waitingSeconds(int claims) { return claims == 0 ? 3600 : 86400; }

/// For a roll of 1 to 100. The first gift is never the best, and the second always is.
constexpr const Prize& prizeFor(int claims, int roll) {
    const auto& [small, middling, best] = kPrizes;
    if (claims == 1) {
        return best;
    }
    if (roll <= 50) {
        return small;
    }
    return claims == 0 || roll <= 80 ? middling : best;
}

} // namespace timed_bonus

/*
 * Keeps the coin balance in the settings store; spending is earning a negative amount, so both
 * share one clamped, committed write.
 */
#include "core/Coins.h"

#include "Engine.h"
#include "core/GameKeys.h"

#include <algorithm>
#include <limits>

using namespace engine;

int coins::balance() { return settings().getInt(setting::kCoins); }

int coins::balanceWith(int amount) {
    // The sum is made in 64 bits: 2147483600 plus 100 would overflow an int, and here stops at
    // 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{balance()} + amount, 0, std::numeric_limits<int>::max()));
}

void coins::earn(int amount, const std::function<void()>& alongside) {
    settings().asOneCommit([&] {
        settings().set(setting::kCoins, balanceWith(amount));
        if (alongside) {
            alongside();
        }
    });
}

bool coins::spend(int price, const std::function<void()>& handOver) {
    if (balance() < price) {
        return false;
    }
    earn(-price, handOver);
    return true;
}

void coins::announce() { postNotification(notification::kCoinsChanged); }

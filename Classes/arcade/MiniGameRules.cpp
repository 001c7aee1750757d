/*
 * Resets and sets the shared state of a run, and works out coins in proportion to the score, up to
 * a maximum.
 */
#include "arcade/MiniGameRules.h"

#include "arcade/MiniGameSharedService.h"
#include "base/Entropy.h"

#include <algorithm>

void forgetMiniGameRun() {
    globle_GameId = kNoGame;
    isMiniGamePractice = true;
    targetScore = 0;
    miniGameUnlockState = UnlockOutcome::None;
    getCoin = 0;
}

void chooseMiniGame(int id) {
    globle_GameId = id;
    targetScore = entryForGame(target, id);
}

int calculateMiniGameCoins(int score) {
    const float fullScore = entryForGame(kMiniGameMaxCoinScores, globle_GameId);
    if (fullScore == 0) {
        return 0;
    }
    const int most = MiniGameSharedService::getMaxCoins();
    const auto points = static_cast<float>(score);
    // Fractions are dropped: if the most were 100, a score of 50 in game 1, whose full score is
    // 120, would earn 41.
    return points > fullScore ? most : static_cast<int>(points * (static_cast<float>(most) / fullScore));
}

int createRandomInt(int low, int high) { return engine::randomBetween(std::max(low, 0), high); }

/*
 * Reads and writes the balance, the level and the mini-game coins straight through the settings
 * store, with no copy held here.
 */
#include "core/GameDataService.h"

#include "Engine.h"
#include "core/Coins.h"
#include "core/GameKeys.h"

using namespace engine;

namespace {

constexpr const char* kLevelKey = "CURRENT_LEVEL";
constexpr const char* kMiniGameCoinsKey = setting::kMiniGameCoins;

} // namespace

int GameDataService::getCurrentCoins() const { return coins::balance(); }

void GameDataService::setCurrentCoins(int coins) {
    // An equal value is neither saved nor announced, which spares the coin bars a needless
    // refresh.
    if (coins != getCurrentCoins()) {
        settings().save(setting::kCoins, coins);
        coins::announce();
    }
}

// A store without a level counts as level 1.
int GameDataService::getCurrentLevel() const { return settings().getInt(kLevelKey, 1); }

void GameDataService::setCurrentLevel(int level) {
    if (level != getCurrentLevel()) {
        settings().save(kLevelKey, level);
    }
}

int GameDataService::getCurrentMiniGameGetCoins() const { return settings().getInt(kMiniGameCoinsKey); }

void GameDataService::setCurrentMiniGameGetCoins(int coins) { settings().save(kMiniGameCoinsKey, coins); }

void GameDataService::levelUpInMiniGameUpLoadData() {
    // With 200 stored and 50 won, 250 is saved and announced.
    setCurrentCoins(coins::balanceWith(getCurrentMiniGameGetCoins()));
}

/*
 * Makes the shade in init, then stores the run's numbers before the derived class builds its panel
 * from them.
 */
#include "arcade/MiniGameResultBase.h"

#include "arcade/MiniGameParts.h"

using namespace engine;

bool MiniGameResultBase::init() {
    shade = minigame::addBlocker(this);
    return true;
}

Scene* MiniGameResultBase::present(int runScore, int runCoins, int bestScore) {
    score = runScore;
    coins = runCoins;
    best = bestScore;
    initResultLayer();
    return minigame::popUpScene(this, 0);
}

/*
 * Carries a game from its start pop-up through the clock to its result. A game is first staged,
 * which creates the display and gives the run a parent, and only then covered with a start pop-up.
 * The state moves from Waiting to Playing to Over, by way of Ended when a game asks for its end
 * early.
 */
#include "arcade/MiniGameRun.h"

#include "Engine.h"
#include "arcade/MiniGameBgLayer.h"
#include "arcade/MiniGameCountDownLayer.h"
#include "arcade/MiniGameGameOver.h"
#include "arcade/MiniGameResult.h"
#include "arcade/MiniGameResultLayer.h"
#include "arcade/MiniGameTapLayer.h"

using namespace engine;

namespace {

constexpr int kHudZ = 3;
constexpr int kPopUpZ = 10;

} // namespace

void showMiniGameResult(int score, int coins, int best) {
    const auto result = isMiniGamePractice ? &MiniGameResult::scene : &MiniGameResultLayer::scene;
    director().runningScene()->addChild(result(score, coins, best), kPopUpZ);
}

// The members are set in the order of their declaration, so bestScoreKey has to stay declared
// before best, which is read through it.
MiniGameRun::MiniGameRun(MiniGameId id, int tickLimit)
    : tickLimit(tickLimit), bestScoreKey(entryForGame(kBestScoreKeys, id)), best(settings().getInt(bestScoreKey)) {}

Scene* MiniGameRun::stage(const Staging& staging) {
    auto* scene = Scene::create();
    if (!staging.background.empty()) {
        scene->addChild(MiniGameBgLayer::layerWithFile(staging.background), staging.backgroundZ);
    }
    hud = scene->addChild(MiniGameCommomBgLayer::creatUILayer(staging.showsTimer, staging.seconds), kHudZ);
    scene->addChild(this, staging.gameZ);
    return scene;
}

// This needs a parent, so stage must have run before it; the same holds for initTapLayer.
void MiniGameRun::initCountDownLayer() {
    parent()->addChild(MiniGameCountDownLayer::scene(this), kPopUpZ);
    runState = RunState::Waiting;
}

void MiniGameRun::initTapLayer() {
    parent()->addChild(MiniGameTapLayer::scene(this), kPopUpZ);
    runState = RunState::Waiting;
}

void MiniGameRun::GameTimeUpdate() {
    countTick();
    if (ticks >= tickLimit) {
        showGameOver();
    }
}

void MiniGameRun::countTick() {
    ++ticks;
    hud->getScoreAndTimer(secondsLeft(), getScore());
}

// Whole seconds, rounded down: the display already shows 0 during the last second.
int MiniGameRun::secondsLeft() const { return (tickLimit - ticks) / kTicksPerSecond; }

void MiniGameRun::endRun() {
    if (isPlaying()) {
        runState = RunState::Ended;
    }
}

void MiniGameRun::showGameOver() {
    // The exchange sets Over and tests the old state in one step, so a second call finds Over and
    // adds no second pop-up.
    if (std::exchange(runState, RunState::Over) != RunState::Over) {
        parent()->addChild(MiniGameGameOver::scene(this), kPopUpZ);
    }
}

void MiniGameRun::ChangeStateToResult() {
    // Only Ended passes, so a game may call this repeatedly while it is still being played.
    if (runState == RunState::Ended) {
        showGameOver();
    }
}

void MiniGameRun::ToResult() {
    const int points = getScore();
    // The record is updated before the result is shown, so a new best score appears there as the
    // best.
    if (beatsBest(points, best)) {
        best = points;
        settings().save(bestScoreKey, best);
    }
    showMiniGameResult(points, coinsFor(points), best);
}

#pragma once

#include "arcade/MiniGameBaseLayer.h"
#include "arcade/MiniGameCommomBgLayer.h"
#include "arcade/MiniGameDelegates.h"
#include "arcade/MiniGameRules.h"
#include "base/Ticks.h"

enum class RunState {
    Waiting = -1, ///< Under the start pop-up.
    Playing,
    Ended, ///< The game-over pop-up is due.
    Over,  ///< The game-over pop-up has been shown.
};

/// The head-up display covers this much of the top of the window.
inline constexpr float kHudHeight = dynamicValue(100);

/// The length of most timed runs.
inline constexpr int kUsualSeconds = 45;
inline constexpr int kUsualTickLimit = kUsualSeconds * engine::kTicksPerSecond;

/// Puts the result of the run, practice or unlock, over the scene on stage. Nothing is paid yet.
void showMiniGameResult(int score, int coins, int best);

/// What all the games do alike: the start pop-up, the clock, the score, and the way from game over to the result.
class MiniGameRun : public MiniGameBaseLayer,
                    public MiniGameTapLayerFinishedDelegate,
                    public MiniGameCountDownFinishedDelegate,
                    public MiniGameGameOverDelegate {
  public:
    RunState getRunState() const { return runState; }
    bool isPlaying() const { return runState == RunState::Playing; }
    virtual int getScore() const { return score; }
    void setScore(int points) { score = points; }
    void addScore(int points) { score += points; }

    /// Stops a run that is being played, and leaves the game-over pop-up to `ChangeStateToResult`.
    void endRun();

    void goStart() override { runState = RunState::Playing; }
    /// Keeps a new best score, and shows the result.
    void ToResult() override;

  protected:
    /// How a game's scene is put together.
    struct Staging {
        std::string background; ///< A whole path. Empty for a game that draws its own.
        int backgroundZ = -2;
        int gameZ = 0;
        bool showsTimer = false;
        int seconds = 0;
    };

    /// A game without a clock needs no tick limit.
    explicit MiniGameRun(MiniGameId id, int tickLimit = 0);

    /// A new scene with the background, this game and its head-up display.
    engine::Scene* stage(const Staging& staging);
    /// Each covers the staged game with a start pop-up, and waits for `goStart`.
    void initCountDownLayer();
    void initTapLayer();

    /// One tick of the usual clock, which ends the run at the tick limit.
    virtual void GameTimeUpdate();
    /// Counts a tick, and tells the head-up display.
    void countTick();
    int secondsLeft() const;
    /// For a game without a clock: tells the head-up display the score.
    void showScore() { hud->getScoreAndTimer(0, getScore()); }

    /// Ends the run now. The pop-up comes only once, however often this is called.
    void showGameOver();
    /// Shows the game-over pop-up if `endRun` has asked for it.
    void ChangeStateToResult();

    virtual bool beatsBest(int points, int bestSoFar) const { return points > bestSoFar; }
    virtual int coinsFor(int points) const { return calculateMiniGameCoins(points); }

    MiniGameCommomBgLayer* hud = nullptr;
    RunState runState = RunState::Playing;
    int tickLimit;
    int ticks = 0;
    int score = 0;

  private:
    const char* bestScoreKey;
    int best;
};

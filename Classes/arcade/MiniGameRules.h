// What the mini-games and their screens agree on: the ids, the state that carries a run from screen to screen,
// and the rule that turns a score into coins.
#pragma once

#include <array>

enum MiniGameId : int {
    kJumpLadderGame = 1,
    kBirdFlyGame,
    kJumpGame,
    kBreakOutGame,
    kFishingGame,
    kFindDiffGame,
    kCardMemoryGame,
    kSortingGame,
    kWhackGame,
};

template <class T> using PerMiniGame = std::array<T, kWhackGame>;

/// A game's entry in a table that starts at id 1. An id that the table does not have gets an empty entry.
template <class T, std::size_t Count> constexpr T entryForGame(const std::array<T, Count>& table, int id) {
    return id >= 1 && id <= static_cast<int>(Count) ? table[id - 1] : T{};
}

/// The score to reach in a practice run.
inline constexpr PerMiniGame<int> target{80, 1300, 10000, 80, 70, 40, 50, 80, 5500};
/// The score that earns all the coins of a run.
inline constexpr PerMiniGame<float> kMiniGameMaxCoinScores{120, 2200, 30000, 100, 70, 54, 56, 90, 8000};
inline constexpr PerMiniGame<const char*> kBestScoreKeys{
    "GAME_JUMPLADDER_HIGHSCORE", "GAME_SIX_HIGHSCORE",     "GAME_FIVE_HIGHSCORE",
    "GAME_HITBRICK_HIGHSCORE",   "GAME_FISHING_HIGHSCORE", "GAME_ONE_HIGHSCORE",
    "GAME_TWO_HIGHSCORE",        "GAME_THREE_HIGHSCORE",   "GAME_FOUR_HIGHSCORE"};

/// How an unlock run ended, for the tip that started it.
enum class UnlockOutcome { None = 0, GaveUp = 1, StageWon = 2, ToolWon = 50 };

inline constexpr int kNoGame = -1;

/// The game being played.
inline int globle_GameId = kNoGame;
/// A run from the hub is practice and pays coins; any other is played to unlock something.
inline bool isMiniGamePractice = true;
inline int targetScore = 0;
inline UnlockOutcome miniGameUnlockState = UnlockOutcome::None;
/// Coins that the last run paid, and that the hub has yet to count up.
inline int getCoin = 0;

/// Puts the five variables above back to their first values, for a launch that is not the process's first.
void forgetMiniGameRun();
/// Makes `id` the game being played, with its practice target.
void chooseMiniGame(int id);

/// What a score earns in the game being played.
int calculateMiniGameCoins(int score);

/// Uniform in [low, high], but never below 0. An empty range answers its lower end.
int createRandomInt(int low, int high);

/// The games' tables are written for a screen of half the size.
constexpr float dynamicValue(float value) { return value + value; }

/*
 * Ties the id of each mini-game listed here to its class name and to the function that makes its
 * scene, and lends the table out as a read-only span. No scene is made until a caller invokes a
 * row's function pointer.
 */
#include "launch/AllMiniGames.h"

#include "minigames/bird_fly/MiniGameBirdFlyScene.h"
#include "minigames/break_out/MiniGameBreakOutScene.h"
#include "minigames/card_memory/MiniGameCardMemoryLayer.h"
#include "minigames/find_diff/MiniGameFindDiffScene.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/jump/MiniGameJumpScene.h"
#include "minigames/jump_ladder/MiniGameJumpLadderScene.h"
#include "minigames/sorting/MiniGameSortingScene.h"
#include "minigames/whack/MiniGameWhackBooLayer.h"

#include <array>

namespace {

// The array takes its length from the rows, so a new game needs its header and one row here, with
// no count to keep in step.
constexpr std::array kMiniGames{
    MiniGameEntry{kJumpLadderGame, "MiniGameJumpLadderScene", &MiniGameJumpLadderScene::scene},
    MiniGameEntry{kBirdFlyGame, "MiniGameBirdFlyScene", &MiniGameBirdFlyScene::scene},
    MiniGameEntry{kJumpGame, "MiniGameJumpScene", &MiniGameJumpScene::scene},
    MiniGameEntry{kBreakOutGame, "MiniGameBreakOutScene", &MiniGameBreakOutScene::scene},
    MiniGameEntry{kFishingGame, "MiniGameFishingScene", &MiniGameFishingScene::scene},
    MiniGameEntry{kFindDiffGame, "MiniGameFindDiffScene", &MiniGameFindDiffScene::scene},
    MiniGameEntry{kCardMemoryGame, "MiniGameCardMemoryLayer", &MiniGameCardMemoryLayer::scene},
    MiniGameEntry{kSortingGame, "MiniGameSortingScene", &MiniGameSortingScene::scene},
    MiniGameEntry{kWhackGame, "MiniGameWhackBooLayer", &MiniGameWhackBooLayer::scene},
};

} // namespace

// The array lasts as long as the program, so a caller may keep the span.
std::span<const MiniGameEntry> allMiniGames() { return kMiniGames; }

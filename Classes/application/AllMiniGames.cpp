#include "application/AllMiniGames.h"

#include "arcade_games/bird_fly/MiniGameBirdFlyScene.h"
#include "arcade_games/break_out/MiniGameBreakOutScene.h"
#include "arcade_games/card_memory/MiniGameCardMemoryLayer.h"
#include "arcade_games/find_diff/MiniGameFindDiffScene.h"
#include "arcade_games/fishing/MiniGameFishingScene.h"
#include "arcade_games/jump/MiniGameJumpScene.h"
#include "arcade_games/jump_ladder/MiniGameJumpLadderScene.h"
#include "arcade_games/sorting/MiniGameSortingScene.h"
#include "arcade_games/whack/MiniGameWhackBooLayer.h"

#include <array>

namespace {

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

std::span<const MiniGameEntry> allMiniGames() { return kMiniGames; }

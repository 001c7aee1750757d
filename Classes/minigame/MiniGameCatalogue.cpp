/*
 * Looks a mini-game up by its id in a constant table, and replaces the running scene with a new
 * one from that row's function. The same table is lent out whole, as a read-only span, to callers
 * that go through the games themselves.
 */
#include "minigame/MiniGameCatalogue.h"

#include "Engine.h"
#include "minigames/bird_fly/MiniGameBirdFlyScene.h"
#include "minigames/break_out/MiniGameBreakOutScene.h"
#include "minigames/card_memory/MiniGameCardMemoryLayer.h"
#include "minigames/find_diff/MiniGameFindDiffScene.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/jump/MiniGameJumpScene.h"
#include "minigames/jump_ladder/MiniGameJumpLadderScene.h"
#include "minigames/sorting/MiniGameSortingScene.h"
#include "minigames/whack/MiniGameWhackBooLayer.h"

#include <algorithm>

using namespace engine;

namespace {

// replaceSceneWithMiniGame goes by the id and not by the position, so the order of the rows does
// not matter to it. Were two rows to share an id, the first would win.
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

std::span<const MiniGameEntry> miniGameCatalogue() { return kMiniGames; }

void replaceSceneWithMiniGame(int id) {
    // The search compares the id member of each row. No match gives end(), which must not be
    // dereferenced, hence the test before the call.
    if (const auto game = std::ranges::find(kMiniGames, id, &MiniGameEntry::id); game != kMiniGames.end()) {
        director().replaceScene(game->scene());
    } else {
        reportProblem(format("No mini-game has the id %d", id));
    }
}

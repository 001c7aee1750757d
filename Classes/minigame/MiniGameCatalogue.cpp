#include "minigame/MiniGameCatalogue.h"

#include "Engine.h"
#include "minigames/find_diff/MiniGameFindDiffScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::array kMiniGames{
    MiniGameEntry{kFindDiffGame, "MiniGameFindDiffScene", &MiniGameFindDiffScene::scene},
};

} // namespace

std::span<const MiniGameEntry> miniGameCatalogue() { return kMiniGames; }

void replaceSceneWithMiniGame(int id) {
    if (const auto game = std::ranges::find(kMiniGames, id, &MiniGameEntry::id); game != kMiniGames.end()) {
        director().replaceScene(game->scene());
    } else {
        reportProblem(format("No mini-game has the id %d", id));
    }
}

#include "arcade/MiniGameCatalogue.h"

#include "Engine.h"

#include <algorithm>

using namespace engine;

namespace {

std::span<const MiniGameEntry> catalogue;

} // namespace

void setMiniGameCatalogue(std::span<const MiniGameEntry> games) { catalogue = games; }

std::span<const MiniGameEntry> miniGameCatalogue() { return catalogue; }

void replaceSceneWithMiniGame(int id) {
    if (const auto game = std::ranges::find(catalogue, id, &MiniGameEntry::id); game != catalogue.end()) {
        director().replaceScene(game->scene());
    } else {
        reportProblem(format("No mini-game has the id %d", id));
    }
}

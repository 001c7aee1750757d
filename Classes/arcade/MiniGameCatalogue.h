// The one table from a game's id to its scene.
#pragma once

#include "arcade/MiniGameRules.h"
#include "scene/Layer.h"

#include <span>

struct MiniGameEntry {
    MiniGameId id;
    const char* className;
    engine::Scene* (*scene)();
};

/// The games stand above their framework, so the game's launch hands it their table, which must outlive the game.
void setMiniGameCatalogue(std::span<const MiniGameEntry> games);
std::span<const MiniGameEntry> miniGameCatalogue();

/// Puts a fresh run of the game in the place of the top scene. An unknown id is reported, and changes nothing.
void replaceSceneWithMiniGame(int id);

// The one table from a game's id to its scene.
#pragma once

#include "minigame/MiniGameRules.h"
#include "scene/Layer.h"

#include <span>

struct MiniGameEntry {
    MiniGameId id;
    const char* className;
    engine::Scene* (*scene)();
};

std::span<const MiniGameEntry> miniGameCatalogue();

/// Puts a fresh run of the game in the place of the top scene. An unknown id is reported, and changes nothing.
void replaceSceneWithMiniGame(int id);

#pragma once

#include "arcade/MiniGameCatalogue.h"

/// Every game of the framework's catalogue, the hub's eight and the whack game that nothing opens, in id order.
std::span<const MiniGameEntry> allMiniGames();

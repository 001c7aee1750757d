#pragma once

#include "rendering/Texture.h"

#include <map>
#include <optional>

namespace engine {

/// The named parts of one or more sheets of pictures.
using Atlas = std::map<std::string, SpriteFrame>;

/// Reads a text atlas, as art/kit/skeletons.py writes them. A file that is missing or malformed is reported.
std::optional<Atlas> loadAtlas(const std::string& file);

} // namespace engine

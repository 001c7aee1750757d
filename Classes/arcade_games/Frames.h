#pragma once

#include "rendering/Texture.h"

#include <vector>

/// The frames of an animation, from one game's folder. `pathOf` is that folder's path builder.
inline std::vector<engine::SpriteFrame> framesIn(std::string (*pathOf)(const std::string&),
                                                 std::initializer_list<std::string> files) {
    std::vector<engine::SpriteFrame> frames;
    for (const std::string& file : files) {
        frames.emplace_back(pathOf(file));
    }
    return frames;
}

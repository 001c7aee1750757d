#pragma once

#include "rendering/Image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

inline constexpr const char* kGameTitle = "Little Stork Hospital";

/// How to run the game. What is left empty takes its default.
struct Options {
    std::optional<engine::PixelSize> size;
    std::string dataDirectory;
    std::string scene;
    std::string configOrigin;
    std::optional<std::uint32_t> seed;
    std::optional<std::int64_t> startTime;
    bool drive = false;
};

} // namespace desktop

#pragma once

#include "base/Geometry.h"
#include "rendering/Image.h"

namespace engine {

/// Where a picture has something to show, in fractions of its size from its top left corner.
/// A side that reaches the picture's edge runs on far beyond it, since filtering finds nothing different there.
struct Coverage {
    /// Everything outside this is transparent.
    Rect drawn = kEverywhere;
    /// Everything inside this is opaque. It may be empty.
    Rect solid;

    static constexpr Rect kEverywhere{-16, -16, 33, 33};

    static Coverage of(const Image& image);
};

} // namespace engine

#pragma once

#include "rendering/Coverage.h"

#include <vector>

namespace engine {

/// A picture decoded from its file, handed over whole by the decoder that made it.
struct DecodedPicture {
    Image image;
    /// Each smaller level, each half the size of the one before, down to a single pixel. Empty unless asked for.
    std::vector<Image> mipmaps;
    Coverage coverage;

    /// Measures `image`, and makes its mipmaps if asked.
    static DecodedPicture of(Image image, bool withMipmaps);
};

} // namespace engine

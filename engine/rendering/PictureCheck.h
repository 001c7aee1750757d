#pragma once

#include "rendering/Image.h"

#include <string_view>

namespace engine {

/// Whether a PNG or JPEG file in memory, of that kind, decodes whole without a single warning or error from its
/// decoder, and is no wider or higher than `largestSide`. A decoder that is only warned goes on with grey or padded
/// rows and still answers a picture: damage in the middle of a file shows only as such a warning.
///
/// The size is checked as the decoder reads it from the header, before a pixel is decoded; the pixels are decoded a
/// row at a time and not kept. Colour profiles, text and other chunks that say nothing about a PNG's pixels are
/// passed over unread, though their checks must still fit. Safe from any thread, and prints nothing.
bool decodesCleanly(std::string_view bytes, Image::Format format, int largestSide);

} // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A box of whole pixels, counted from the bottom left as OpenGL counts them.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool isEmpty() const { return right <= left || top <= bottom; }
    bool operator==(const PixelBox&) const = default;
};

/// Pixels in memory: RGBA with premultiplied alpha, top row first.
struct Image {
    PixelSize size;
    std::vector<std::uint8_t> pixels;

    enum class Format { Png, Jpeg };
    struct Header {
        Format format;
        PixelSize size;
    };

    /// Reads just enough of a PNG or JPEG file to know its size.
    static std::optional<PixelSize> measure(const std::string& path);
    /// The same, of a file in memory.
    static std::optional<Header> readHeader(std::string_view bytes);
    /// Whether a PNG or JPEG file in memory runs whole to its end marker. A decoder pads the missing rows of a file
    /// that was cut short, and still answers a picture.
    static bool isComplete(std::string_view bytes);
    /// Safe from any thread, as is `decode`.
    static std::optional<Image> load(const std::string& path);
    /// A PNG or JPEG file in memory.
    static std::optional<Image> decode(std::string_view bytes);
    /// Frees what the decoders keep for the calling thread, such as the text of their last error. A thread of
    /// its own that has loaded pictures calls this before it ends; the thread that draws never does.
    static void releaseThread();

    bool savePng(const std::string& path) const;
    /// The next smaller mipmap: half as wide and high, but at least one pixel, each pixel the mean of those it covers.
    Image halved() const;
};

} // namespace engine

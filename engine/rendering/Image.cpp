#include "rendering/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

int readBigEndian16(std::istream& file) {
    const int high = file.get();
    const int low = file.get();
    return file ? high * 256 + low : 0;
}

PixelSize measurePng(std::istream& file) {
    constexpr int kLowHalfOfWidth = 18;
    const int width = readBigEndian16(file.seekg(kLowHalfOfWidth));
    return {width, readBigEndian16(file.ignore(2))};
}

PixelSize measureJpeg(std::istream& file) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    while (file) {
        const int marker = readBigEndian16(file);
        const int length = readBigEndian16(file);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            const int height = readBigEndian16(file.ignore(1));
            return {readBigEndian16(file), height};
        }
        file.ignore(std::max(length - 2, 0));
    }
    return {};
}

Surface surfaceOver(std::vector<std::uint8_t>& pixels, PixelSize size) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 8 * kChannels,
                                               size.width * kChannels, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::optional<Image::Header> readHeaderOf(std::istream& file) {
    constexpr int kPngSignature = 0x8950;
    constexpr int kJpegSignature = 0xFFD8;
    const int signature = readBigEndian16(file);
    Image::Header header{};
    if (signature == kPngSignature) {
        header = {Image::Format::Png, measurePng(file)};
    } else if (signature == kJpegSignature) {
        header = {Image::Format::Jpeg, measureJpeg(file)};
    }
    const auto [shorter, longer] = std::minmax(header.size.width, header.size.height);
    return shorter > 0 && longer <= kLargestSide ? std::optional(header) : std::nullopt;
}

std::optional<Image> fromSurface(const Surface& file) {
    if (!file) {
        return std::nullopt;
    }
    Image image{{file->w, file->h}, std::vector<std::uint8_t>(std::size_t{kChannels} * file->w * file->h)};
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(file.get(), nullptr, surfaceOver(image.pixels, image.size).get(), nullptr) != 0) {
        return std::nullopt;
    }
    for (auto* pixel = image.pixels.data(); pixel != image.pixels.data() + image.pixels.size(); pixel += kChannels) {
        if (const int alpha = pixel[3]; alpha != 255) {
            std::transform(pixel, pixel + 3, pixel, [alpha](int value) { return (value * alpha + 127) / 255; });
        }
    }
    return image;
}

void startDecoders() {
    static std::once_flag once; // SDL_image would do this on first use, but not safely from several threads.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

std::optional<PixelSize> Image::measure(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto header = readHeaderOf(file);
    return header ? std::optional(header->size) : std::nullopt;
}

std::optional<Image::Header> Image::readHeader(std::string_view bytes) {
    std::istringstream file{std::string(bytes)};
    return readHeaderOf(file);
}

std::optional<Image> Image::load(const std::string& path) {
    startDecoders();
    return fromSurface(Surface(IMG_Load(path.c_str()), SDL_FreeSurface));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    startDecoders();
    return fromSurface(
        Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface));
}

void Image::releaseThread() { SDL_TLSCleanup(); }

bool Image::savePng(const std::string& path) const {
    auto straight = pixels;
    for (auto* pixel = straight.data(); pixel != straight.data() + straight.size(); pixel += kChannels) {
        if (const int alpha = pixel[3]; alpha != 0 && alpha != 255) {
            std::transform(pixel, pixel + 3, pixel, [alpha](int value) { return std::min(value * 255 / alpha, 255); });
        }
    }
    startDecoders();
    const Surface surface = surfaceOver(straight, size);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Image Image::halved() const {
    const PixelSize half{std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    Image smaller{half, std::vector<std::uint8_t>(std::size_t{kChannels} * half.width * half.height)};
    const auto at = [this](int x, int y) {
        return &pixels[kChannels * (static_cast<std::size_t>(std::min(y, size.height - 1)) * size.width +
                                    std::min(x, size.width - 1))];
    };
    std::uint8_t* out = smaller.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += kChannels) {
            const std::array four{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                  at(2 * x + 1, 2 * y + 1)};
            for (int channel = 0; channel < kChannels; ++channel) {
                out[channel] = static_cast<std::uint8_t>(
                    (four[0][channel] + four[1][channel] + four[2][channel] + four[3][channel] + 2) / 4);
            }
        }
    }
    return smaller;
}

} // namespace engine

#include "rendering/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

constexpr int kPngSignature = 0x8950;
constexpr int kJpegSignature = 0xFFD8;

int readBigEndian16(std::istream& file) {
    const int high = file.get();
    const int low = file.get();
    return file ? high * 256 + low : 0;
}

std::uint32_t readBigEndian32(std::istream& file) {
    const auto high = static_cast<std::uint32_t>(readBigEndian16(file));
    const auto low = static_cast<std::uint32_t>(readBigEndian16(file));
    return file ? high << 16U | low : 0;
}

constexpr std::string_view kPngSignatureTail{"\x4E\x47\r\n\x1A\n", 6};
/// A chunk's length, type and check, besides its data.
constexpr int kPngChunkFrame = 12;

/// Reads the rest of the signature, whose first two bytes are read.
bool readPngSignatureTail(std::istream& file) {
    std::array<char, kPngSignatureTail.size()> tail{};
    file.read(tail.data(), tail.size());
    return file && std::string_view(tail.data(), tail.size()) == kPngSignatureTail;
}

std::string readPngChunkType(std::istream& file) {
    std::string type(4, '\0');
    file.read(type.data(), static_cast<std::streamsize>(type.size()));
    return file ? type : std::string();
}

/// As the decoder reads it: the whole 32-bit width and height of the header chunk, which must come first.
PixelSize measurePng(std::istream& file) {
    constexpr std::uint32_t kHeaderLength = 13;
    if (!readPngSignatureTail(file) || readBigEndian32(file) != kHeaderLength || readPngChunkType(file) != "IHDR") {
        return {};
    }
    const std::uint32_t width = readBigEndian32(file);
    const std::uint32_t height = readBigEndian32(file);
    constexpr auto kLargest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (!file || width > kLargest || height > kLargest) {
        return {};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

/// Whether the chunks, after the signature, run whole to the end chunk.
bool reachesPngEnd(std::istream& file) {
    if (!readPngSignatureTail(file)) {
        return false;
    }
    while (file) {
        const std::uint32_t length = readBigEndian32(file);
        const std::string type = readPngChunkType(file);
        if (!file || length > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
            return false;
        }
        file.ignore(static_cast<std::streamsize>(length) + kPngChunkFrame - 8);
        if (type == "IEND") {
            return file.gcount() == static_cast<std::streamsize>(length) + kPngChunkFrame - 8;
        }
    }
    return false;
}

constexpr int kMarkerStart = 0xFF;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;

/// The code of the next marker, found as the decoder finds it: any bytes that are not a marker are passed over, and
/// so are any number of fill bytes before its code. -1 at the end of the file.
int nextJpegMarker(std::istream& file) {
    for (int c = file.get(); file; c = file.get()) {
        if (c != kMarkerStart) {
            continue;
        }
        do {
            c = file.get();
        } while (file && c == kMarkerStart);
        if (file && c != 0) { // A zero after the start is a byte of data, not a marker.
            return c;
        }
    }
    return -1;
}

/// Markers that stand alone, without a length: the restarts, the start of the image, and the temporary marker.
bool isBareJpegMarker(int code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD8); }

/// SOF0 to SOF15, but for the three codes of that range that are not frames: DHT, JPG and DAC.
bool isJpegFrame(int code) { return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC; }

/// Passes over a segment's length and what it holds. Answers false when it runs past the end of the file.
bool skipJpegSegment(std::istream& file) {
    const int length = readBigEndian16(file);
    if (!file || length < 2) {
        return false;
    }
    file.ignore(length - 2);
    return file.gcount() == length - 2;
}

/// As the decoder walks it: marker by marker from the start, to the first frame header.
PixelSize measureJpeg(std::istream& file) {
    for (int code = nextJpegMarker(file); code >= 0; code = nextJpegMarker(file)) {
        if (isJpegFrame(code)) {
            const int height = readBigEndian16(file.ignore(3)); // The length, and the precision.
            const int width = readBigEndian16(file);
            return file ? PixelSize{width, height} : PixelSize{};
        }
        if (code == kEndOfImage || code == kStartOfScan) {
            return {}; // No frame before its data.
        }
        if (!isBareJpegMarker(code) && !skipJpegSegment(file)) {
            return {};
        }
    }
    return {};
}

/// Whether the markers and the scans' data run to the end marker.
bool reachesJpegEnd(std::istream& file) {
    for (int code = nextJpegMarker(file); code >= 0; code = nextJpegMarker(file)) {
        if (code == kEndOfImage) {
            return true;
        }
        // A scan's data follows its header, and ends at the next marker that is not a restart, which
        // `nextJpegMarker` passes over as it would any data.
        if (!isBareJpegMarker(code) && !skipJpegSegment(file)) {
            return false;
        }
    }
    return false;
}

Surface surfaceOver(std::vector<std::uint8_t>& pixels, PixelSize size) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 8 * kChannels,
                                               size.width * kChannels, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::optional<Image::Header> readHeaderOf(std::istream& file) {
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

bool Image::isComplete(std::string_view bytes) {
    std::istringstream file{std::string(bytes)};
    const int signature = readBigEndian16(file);
    return signature == kPngSignature ? reachesPngEnd(file) : signature == kJpegSignature && reachesJpegEnd(file);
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

/*
 * Takes a picture from a known size to a texture on the GPU, in steps that the caller drives.
 * startDecoding picks a file and leaves a ticket with the decoders, takeDecoded collects the
 * pixels, and uploadRows sends them some rows at a time; upload runs through all of it in one
 * call. Each change of state goes through become, which lets go of what is no longer needed.
 * Mipmaps have a state of their own and may follow later, using the same ticket fields again.
 */
#include "rendering/Texture.h"

#include "base/Log.h"
#include "rendering/Decoders.h"
#include "rendering/TextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {
namespace {

// One counter serves all textures, so no two share a version. The first is 1, which leaves 0 for a
// texture that has not reached the GPU.
std::uint64_t nextVersion() {
    static std::uint64_t last = 0; // Main thread only, as are textures.
    return ++last;
}

} // namespace

Texture::Texture(std::string name, std::vector<File> files, Size size)
    : name_(std::move(name)), files_(std::move(files)), size_(size) {
    // Without files it is Missing at once, so a Sized texture without files has `made_`, which
    // startDecoding relies on.
    if (files_.empty()) {
        become(State::Missing);
    } else {
        pixelSize_ = files_.back().pixels;
    }
}

Texture::Texture(Image image, Size size) : size_(size), pixelSize_(image.size), made_(std::move(image)) {}

Texture::~Texture() {
    // The decoders may be gone before the texture, hence the weak pointer; a ticket of 0 means
    // that nothing is on order.
    if (const auto decoders = decoders_.lock(); decoders && ticket_ != 0) {
        decoders->drop(ticket_);
    }
    if (handle_ != 0) {
        glDeleteTextures(1, &handle_);
    }
}

void Texture::become(State next) {
    // Each state is left only for the next, or for being missing; a picture on the GPU stays there.
    assert(next == State::Missing || state_ == State::Sized || static_cast<int>(next) == static_cast<int>(state_) + 1 ||
           (state_ == State::Decoded && next == State::OnGpu));
    if (next == State::Decoded) { // What it was decoded from is spent.
        made_.reset();
        ticket_ = 0;
        decoders_.reset();
    }
    if (next == State::OnGpu || next == State::Missing) { // Its pixels are on the GPU, or nowhere.
        made_.reset();
        picture_.reset();
        rowsUploaded_ = 0;
    }
    if (next == State::OnGpu) {
        version_ = nextVersion();
    }
    if (next == State::Missing) {
        pixelSize_ = {};
        ticket_ = 0;
        decoders_.reset();
    }
    state_ = next;
}

// Needs at least one file. For a picture 100 units wide, baked 100, 150, 225 and 300 pixels wide,
// a density of 1.5 asks for 147 and gets 150; 2.28 asks for 223.4 and still gets 225; 4 gets the
// last, the densest.
const Texture::File& Texture::fileFor(float pixelsPerUnit) const {
    constexpr float kSlack = 0.98F; // Rounding in the baking makes a file a hair less dense than its name says.
    const auto shows = [&](const File& file) { return file.pixels.width >= kSlack * pixelsPerUnit * size_.width; };
    const auto chosen = std::ranges::find_if(files_, shows);
    return chosen == files_.end() ? files_.back() : *chosen;
}

PixelSize Texture::pixelsFor(float pixelsPerUnit) const {
    return state_ == State::Sized && isFromFile() ? fileFor(pixelsPerUnit).pixels : pixelSize_;
}

void Texture::startDecoding(Decoders& decoders, float pixelsPerUnit, bool withMipmaps) {
    if (state_ != State::Sized) {
        return;
    }
    if (!isFromFile()) {
        picture_ = DecodedPicture::of(std::move(*made_), withMipmaps);
        become(State::Decoded);
        return;
    }
    const File& file = fileFor(pixelsPerUnit);
    path_ = file.path;
    pixelSize_ = file.pixels;
    decoders_ = decoders.weak_from_this();
    ticket_ = decoders.request({.path = path_, .withMipmaps = withMipmaps});
    become(State::Decoding);
}

bool Texture::takeDecoded(Decoders& decoders) {
    if (state_ == State::Decoding && decoders.isDone(ticket_)) {
        takePicture(decoders.take(ticket_));
    }
    // True for a missing picture too, so that nobody waits for one that cannot come.
    return state_ != State::Sized && state_ != State::Decoding;
}

void Texture::takePicture(std::optional<DecodedPicture> picture) {
    if (!picture) {
        reportProblem("Broken picture: " + name_);
        become(State::Missing);
        return;
    }
    picture_ = std::move(picture);
    // The size decoded replaces the one expected from the file list, which the texture cache works
    // out by rounding.
    pixelSize_ = picture_->image.size;
    coverage_ = picture_->coverage;
    become(State::Decoded);
}

void Texture::upload(Decoders& decoders) {
    // No file is wide enough for an infinite density, so fileFor falls back to the densest. Past
    // Sized, this does nothing.
    startDecoding(decoders, std::numeric_limits<float>::infinity(), false);
    if (state_ == State::Decoding) {
        takePicture(decoders.take(ticket_));
    }
    while (state_ == State::Decoded || state_ == State::Uploading) {
        uploadRows(std::numeric_limits<long>::max());
    }
}

long Texture::uploadRows(long pixels) {
    if (state_ != State::Decoded && state_ != State::Uploading) {
        return 0;
    }
    const Image& image = picture_->image;
    const auto [width, height] = image.size;
    if (state_ == State::Decoded) {
        glGenTextures(1, &handle_);
        glBindTexture(GL_TEXTURE_2D, handle_);
        // With a filter that wants mipmaps, the driver would set memory aside for them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (image.pixels.empty()) { // A picture to draw on.
            become(State::OnGpu);
            return 0;
        }
        become(State::Uploading);
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    // A budget of 1000 pixels at a width of 300 gives 3 rows. At least one goes each time, so a
    // small budget still gets there, and never more than are left.
    const int rows = std::clamp(static_cast<int>(pixels / width), 1, height - rowsUploaded_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsUploaded_, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.pixels[std::size_t{4} * width * rowsUploaded_]);
    rowsUploaded_ += rows;
    long uploaded = static_cast<long>(width) * rows;
    if (rowsUploaded_ == height) {
        uploadMipmaps(picture_->mipmaps);
        // A quarter, a sixteenth and so on add up to about a third: 256 by 256 counts 21845 more.
        uploaded += mipmaps_ == Mipmaps::Made ? static_cast<long>(width) * height / 3 : 0;
        // From here on `image` refers to nothing, as become drops `picture_`.
        become(State::OnGpu);
    }
    return uploaded;
}

void Texture::addMipmaps(Decoders& decoders) {
    if (state_ != State::OnGpu || !isFromFile()) {
        return;
    }
    if (mipmaps_ == Mipmaps::None) {
        decoders_ = decoders.weak_from_this();
        ticket_ = decoders.request({.path = path_, .withMipmaps = true});
        setMipmaps(Mipmaps::Making);
    } else if (mipmaps_ == Mipmaps::Making && decoders.isDone(ticket_)) {
        // The ticket is set to 0 as it is spent, so that the destructor does not drop it again.
        const auto picture = decoders.take(std::exchange(ticket_, 0));
        decoders_.reset();
        glBindTexture(GL_TEXTURE_2D, handle_);
        // Should the file have gone meanwhile, it is drawn without.
        uploadMipmaps(picture && picture->image.size == pixelSize_ ? picture->mipmaps : std::vector<Image>{});
        // Neither branch above matches Unavailable, so the file is not asked for again.
        if (mipmaps_ != Mipmaps::Made) {
            setMipmaps(Mipmaps::Unavailable);
        }
    }
}

// The texture must be bound already. Level 0 is the picture itself, so these begin at 1.
void Texture::uploadMipmaps(const std::vector<Image>& mipmaps) {
    for (int level = 1; const Image& mipmap : mipmaps) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mipmap.size.width, mipmap.size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, mipmap.pixels.data());
    }
    if (!mipmaps.empty()) {
        setMipmaps(Mipmaps::Made);
    }
}

void Texture::setMipmaps(Mipmaps mipmaps) {
    if (mipmaps == Mipmaps::Made) {
        version_ = nextVersion(); // A picture drawn shrunk looks different with them.
    }
    mipmaps_ = mipmaps;
}

Coverage Texture::coverage() const {
    // What was measured holds for one tile, unless it holds everywhere.
    return repeat_ == Repeat::None || coverage_.solid == Coverage::kEverywhere ? coverage_ : Coverage{};
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (shrunk && !isFromFile() && mipmaps_ != Mipmaps::Made) {
        glGenerateMipmap(GL_TEXTURE_2D); // Text that was first drawn whole: rare, and slow on some drivers.
        setMipmaps(Mipmaps::Made);
    }
    // Set at each bind, since mipmaps can arrive after the upload. A mipmap filter without the
    // smaller levels would make the texture incomplete, and it would draw black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    shrunk && mipmaps_ == Mipmaps::Made ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat_ == Repeat::Across ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat_ == Repeat::Upwards ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

SpriteFrame::SpriteFrame(const std::string& picture) : SpriteFrame(textures().get(picture)) {}

} // namespace engine

#include "rendering/Texture.h"

#include "base/Log.h"
#include "rendering/Decoders.h"
#include "rendering/TextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

namespace engine {

Texture::Texture(std::string name, std::vector<File> files, Size size)
    : name_(std::move(name)), files_(std::move(files)), size_(size) {
    if (!files_.empty()) {
        path_ = files_.back().path;
        pixelSize_ = files_.back().pixels;
    }
}

Texture::Texture(Image image, Size size) : size_(size), image_(std::move(image)), pixelSize_(image_->size) {}

Texture::~Texture() {
    if (decoding_) {
        decoding_->unwanted = true;
    }
    if (handle_ != 0) {
        glDeleteTextures(1, &handle_);
    }
}

void Texture::choose(float pixelsPerUnit) {
    if (decoding_ || uploaded_ || files_.empty()) {
        return;
    }
    constexpr float kSlack = 0.98F; // Rounding in the baking makes a file a hair less dense than its name says.
    const auto shows = [&](const File& file) { return file.pixels.width >= kSlack * pixelsPerUnit * size_.width; };
    const auto chosen = std::ranges::find_if(files_, shows);
    const File& file = chosen == files_.end() ? files_.back() : *chosen;
    path_ = file.path;
    pixelSize_ = file.pixels;
}

void Texture::startDecoding(Decoders& decoders, bool withMipmaps) {
    if (uploaded_ || decoding_) {
        return;
    }
    if (!path_.empty()) {
        decoding_ = std::make_shared<Decoding>(path_, withMipmaps);
        decoders.add(decoding_);
    } else if (withMipmaps && image_ && !image_->pixels.empty() && mipmaps_.empty()) {
        for (const Image* level = &*image_; level->size.width > 1 || level->size.height > 1; level = &mipmaps_.back()) {
            mipmaps_.push_back(level->halved());
        }
    }
}

void Texture::addMipmaps(Decoders& decoders) {
    if (hasMipmaps_ || mipmapsAsked_ || handle_ == 0 || path_.empty()) {
        return;
    }
    if (!decoding_) {
        decoding_ = std::make_shared<Decoding>(path_, true);
        decoders.add(decoding_);
    } else if (decoders.isDone(*decoding_)) {
        glBindTexture(GL_TEXTURE_2D, handle_);
        uploadMipmaps(std::exchange(decoding_, nullptr)->mipmaps);
        mipmapsAsked_ = true; // Should the file have gone meanwhile, it is drawn without.
    }
}

void Texture::uploadMipmaps(const std::vector<Image>& mipmaps) {
    for (int level = 1; const Image& mipmap : mipmaps) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mipmap.size.width, mipmap.size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, mipmap.pixels.data());
    }
    hasMipmaps_ = !mipmaps.empty();
}

bool Texture::isDecoded(Decoders& decoders) const {
    return uploaded_ || path_.empty() || (decoding_ && decoders.isDone(*decoding_));
}

void Texture::upload(Decoders& decoders) {
    while (!uploaded_) {
        uploadPart(decoders, std::numeric_limits<long>::max());
    }
}

void Texture::upload() {
    Decoders none(0);
    upload(none);
}

long Texture::uploadPart(Decoders& decoders, long pixels) {
    if (uploaded_) {
        return 0;
    }
    if (handle_ == 0 && !takeDecoded(decoders)) {
        uploaded_ = true;
        return 0;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    const auto [width, height] = image_->size;
    const int rows = std::clamp(static_cast<int>(pixels / width), 1, height - rowsUploaded_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsUploaded_, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image_->pixels[std::size_t{4} * width * rowsUploaded_]);
    rowsUploaded_ += rows;
    long uploaded = static_cast<long>(width) * rows;
    if (rowsUploaded_ == height) {
        uploadMipmaps(mipmaps_);
        uploaded += hasMipmaps_ ? static_cast<long>(width) * height / 3 : 0;
        image_.reset();
        mipmaps_ = {};
        uploaded_ = true;
    }
    return uploaded;
}

bool Texture::takeDecoded(Decoders& decoders) {
    if (!path_.empty()) {
        startDecoding(decoders, false);
        decoders.finish(*decoding_);
        const auto decoded = std::exchange(decoding_, nullptr);
        if (!decoded->image) {
            reportProblem("Broken picture: " + name_);
        }
        image_ = std::move(decoded->image);
        mipmaps_ = std::move(decoded->mipmaps);
        coverage_ = decoded->coverage;
    } else if (image_ && !image_->pixels.empty()) {
        coverage_ = Coverage::of(*image_);
    }
    pixelSize_ = image_ ? image_->size : PixelSize{};
    if (!image_) {
        return false;
    }
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // With a filter that wants mipmaps, the driver would set memory aside for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixelSize_.width, pixelSize_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    if (image_->pixels.empty()) { // A render target.
        image_.reset();
        uploaded_ = true;
        return false;
    }
    return true;
}

Coverage Texture::coverage() const {
    // What was measured holds for one tile, unless it holds everywhere.
    return repeat_ == Repeat::None || coverage_.solid == Coverage::kEverywhere ? coverage_ : Coverage{};
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (shrunk && path_.empty() && !std::exchange(hasMipmaps_, true)) {
        glGenerateMipmap(GL_TEXTURE_2D); // Text that was first drawn whole: rare, and slow on some drivers.
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk && hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat_ == Repeat::Across ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat_ == Repeat::Upwards ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

SpriteFrame::SpriteFrame(const std::string& picture) : SpriteFrame(textures().get(picture)) {}

} // namespace engine

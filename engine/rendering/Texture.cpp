#include "rendering/Texture.h"

#include "base/Log.h"
#include "rendering/TextureCache.h"

#include <GLES3/gl3.h>

namespace engine {

Texture::Texture(std::string name, std::string path, Size size)
    : name_(std::move(name)), path_(std::move(path)), size_(size) {}

Texture::Texture(Image image, Size size) : size_(size), image_(std::move(image)) {}

Texture::~Texture() {
    if (handle_ != 0) {
        glDeleteTextures(1, &handle_);
    }
}

void Texture::decode() {
    if (!path_.empty()) {
        image_ = Image::load(path_);
        if (!image_) {
            reportProblem("Broken picture: " + name_);
        }
    }
    if (image_ && !image_->pixels.empty()) {
        coverage_ = Coverage::of(*image_);
    }
}

void Texture::upload() {
    uploaded_ = true;
    const auto image = std::exchange(image_, std::nullopt);
    if (!image) {
        return;
    }
    pixelSize_ = image->size;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // With a filter that wants mipmaps, the driver would set memory aside for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixelSize_.width, pixelSize_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.empty() ? nullptr : image->pixels.data()); // Without pixels, it is a render target.
}

Coverage Texture::coverage() const {
    // What was measured holds for one tile, unless it holds everywhere.
    return repeat_ == Repeat::None || coverage_.solid == Coverage::kEverywhere ? coverage_ : Coverage{};
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (shrunk && !std::exchange(hasMipmaps_, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat_ == Repeat::Across ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat_ == Repeat::Upwards ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

SpriteFrame::SpriteFrame(const std::string& picture) : SpriteFrame(textures().get(picture)) {}

} // namespace engine

/*
 * Carries a picture from file or memory to an OpenGL texture in two steps. decode() loads pixels
 * and makes no OpenGL calls, so it can run on a worker thread; upload() must run where the context
 * is current and gives the pixels up afterwards. The handle stays 0 until an upload succeeds in
 * finding an image.
 */
#include "rendering/Texture.h"

#include "base/Log.h"
#include "rendering/TextureCache.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void setWrapping(Texture::Repeat repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat == Texture::Repeat::Across ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    repeat == Texture::Repeat::Upwards ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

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
    opaque_ = image_ && !image_->pixels.empty() && image_->isOpaque();
}

void Texture::upload() {
    // Set even when there is no image, so a broken picture is not decoded and reported again on
    // each frame.
    uploaded_ = true;
    // Moved out of the member, so the pixels are freed when this function returns.
    const auto image = std::exchange(image_, std::nullopt);
    if (!image) {
        return;
    }
    // An image without pixels is a render target, which is only ever drawn at its own size.
    const bool hasPixels = !image->pixels.empty();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->size.width, image->size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 hasPixels ? image->pixels.data() : nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasPixels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (hasPixels) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    setWrapping(boundRepeat_);
}

void Texture::bind() {
    glBindTexture(GL_TEXTURE_2D, handle_);
    // Wrapping is stored with the OpenGL texture, so it is sent again only when the wanted repeat
    // differs from the one last set.
    if (std::exchange(boundRepeat_, repeat_) != repeat_) {
        setWrapping(repeat_);
    }
}

SpriteFrame::SpriteFrame(const std::string& picture) : SpriteFrame(textures().get(picture)) {}

} // namespace engine

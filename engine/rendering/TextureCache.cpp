#include "rendering/TextureCache.h"

#include "base/Log.h"
#include "storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kDenseFactor = 3;

// Not zero, because layouts divide by picture sizes.
constexpr Size kMissingPictureSize{64, 64};

std::string denseName(std::string name) { return name.insert(std::min(name.rfind('.'), name.size()), "@3x"); }

} // namespace

Texture* TextureCache::get(const std::string& name) {
    auto& texture = textures_[name];
    if (!texture) {
        texture = open(name);
    }
    return texture;
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->ownerCount() == 1; });
}

SpriteFrame TextureCache::frame(const std::string& name) {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second : SpriteFrame(get(name));
}

Texture* TextureCache::open(const std::string& name) const {
    const auto densePath = files().find(denseName(name));
    const auto path = densePath ? densePath : files().find(name);
    const auto pixels = path ? Image::measure(*path) : std::nullopt;
    if (!path || !pixels) {
        reportProblem((path ? "Broken picture: " : "Missing picture: ") + name);
        return create<Texture>(name, "", kMissingPictureSize);
    }
    const float density = contentScale_ * static_cast<float>(densePath ? kDenseFactor : 1);
    const Size size{static_cast<float>(pixels->width) / density, static_cast<float>(pixels->height) / density};
    return create<Texture>(name, *path, size, *pixels);
}

} // namespace engine

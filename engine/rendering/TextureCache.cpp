#include "rendering/TextureCache.h"

#include "base/Log.h"
#include "storage/Files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

/// The densities that pictures are baked in, least dense first: each file's name ends in its pixels to a design
/// unit. A window takes the least dense that it does not enlarge.
constexpr std::array<std::pair<std::string_view, float>, 4> kDensities{
    {{"@1x", 1.0F}, {"@1.5x", 1.5F}, {"@2.25x", 2.25F}, {"@3x", 3.0F}}};
/// At this density the baker's even sizes make whole pixels, so its file tells the size exactly.
constexpr float kExactDensity = 1.5F;

// Not zero, because layouts divide by picture sizes.
constexpr Size kMissingPictureSize{64, 64};

std::string denseName(std::string name, std::string_view suffix) {
    return name.insert(std::min(name.rfind('.'), name.size()), suffix);
}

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
    std::vector<std::pair<std::string, float>> found; // Each file, and its pixels to a design unit.
    for (const auto& [suffix, factor] : kDensities) {
        if (auto path = files().find(denseName(name, suffix))) {
            found.emplace_back(std::move(*path), factor);
        }
    }
    if (found.empty()) {
        if (auto path = files().find(name)) {
            found.emplace_back(std::move(*path), contentScale_);
        }
    }
    if (found.empty()) {
        reportProblem("Missing picture: " + name);
        return create<Texture>(name, std::vector<Texture::File>{}, kMissingPictureSize);
    }
    // One file is measured, and the others' sizes follow from it.
    const auto measured = std::ranges::find_if(found, [](const auto& file) { return file.second == kExactDensity; });
    const auto& [measuredPath, density] = measured != found.end() ? *measured : found.back();
    const auto pixels = Image::measure(measuredPath);
    if (!pixels) {
        reportProblem("Broken picture: " + name);
        return create<Texture>(name, std::vector<Texture::File>{}, kMissingPictureSize);
    }
    const Size size{static_cast<float>(pixels->width) / density, static_cast<float>(pixels->height) / density};
    std::vector<Texture::File> baked;
    baked.reserve(found.size());
    for (auto& [path, pixelsPerUnit] : found) {
        baked.push_back({std::move(path),
                         {static_cast<int>(std::lround(size.width * pixelsPerUnit)),
                          static_cast<int>(std::lround(size.height * pixelsPerUnit))}});
    }
    return create<Texture>(name, std::move(baked), size);
}

} // namespace engine

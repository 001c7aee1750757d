#pragma once

#include "base/Current.h"
#include "rendering/Texture.h"

#include <map>

namespace engine {

/// Finds pictures by name and keeps one texture for each.
class TextureCache {
  public:
    /// Finds the densities that the picture is baked in, from `name@1x.png` to `name@3x.png` by its pixels to a design
    /// unit, which all report the same size; the file that is decoded is chosen when the picture is first drawn.
    /// Without any, `name.png` will do, at the plain density.
    /// Never null: a missing or broken picture is reported, and an invisible one stands in for it.
    Texture* get(const std::string& name);

    /// Drops the textures that nothing else holds.
    void purgeUnused();

    /// Pixels of a plain picture, one without a density in its name, to one design unit.
    void setContentScale(float scale) { contentScale_ = scale; }

    /// Gives a part of a picture a name of its own.
    void addFrame(const std::string& name, const SpriteFrame& frame) { frames_[name] = frame; }
    /// A name that was never added means the whole picture of that name.
    SpriteFrame frame(const std::string& name);

  private:
    Texture* open(const std::string& name) const;

    std::map<std::string, RefPtr<Texture>> textures_;
    std::map<std::string, SpriteFrame> frames_;
    float contentScale_ = 1;
};

inline TextureCache& textures() { return Current<TextureCache>::get(); }

/// A picture's size in design units.
inline Size pictureSize(const std::string& name) { return textures().get(name)->size(); }

} // namespace engine

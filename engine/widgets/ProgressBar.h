#pragma once

#include "scene/Sprite.h"

namespace engine {

/// A picture that fills from its bottom up. It keeps the whole picture's size, however much of it shows.
class ProgressBar : public Sprite {
  public:
    using Sprite::Sprite;

    static ProgressBar* create(const SpriteFrame& picture);

    /// From 0, as it starts, to 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;

  private:
    float percentage_ = 0;
};

} // namespace engine

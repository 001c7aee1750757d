#pragma once

#include "scene/Sprite.h"

/// A blood cell. Once on stage it drifts about inside its parent and slowly pulses.
class KP_SpriteClass final : public engine::Sprite {
  public:
    using Sprite::Sprite;

    static KP_SpriteClass* initSprite(const std::string& picture) { return engine::create<KP_SpriteClass>(picture); }

    /// Kept for the owner; each drift picks a duration of its own.
    void setDuration(float seconds) { duration = seconds; }

    void onEnter() override;

  private:
    /// One drift, which leads to the next.
    void setSpriteAnimation();
    void scaleSprite(float seconds);

    float duration = 0;
    bool growing = false;
};

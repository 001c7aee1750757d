#pragma once

#include "arcade_games/fishing/FishingRules.h"
#include "scene/Sprite.h"

/// Decoration: a bubble that rises from the sea bed and fades away below the surface.
class BubbleTag final : public engine::Sprite {
  public:
    explicit BubbleTag(const fishing::Waters& waters);

    void update(float seconds) override;

  private:
    float topY = 0;
};

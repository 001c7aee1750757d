#pragma once

#include "widgets/Builders.h"

/// One cell of the grid. It stands at the game's origin, and its child shows the picture.
class Picture final : public engine::Sprite {
  public:
    Picture(const std::string& file, engine::Vec2 centre) : sprite(addSprite(this, file, centre, {.opacity = 0})) {}

    engine::Sprite* const sprite;
};

#pragma once

#include "scene/Sprite.h"

#include <cmath>

/// A point in a scrolling world, with a picture centred on it that gives it its size.
class Figure : public engine::Sprite {
  public:
    engine::Size bodySize() const { return body->size(); }

    /// Whether the two pictures overlap, when both are shrunk to `share` of their size. Touching is not enough.
    bool overlaps(const Figure& other, float share = 1) const {
        return std::abs(x() - other.x()) < share * (body->width() + other.body->width()) / 2 &&
               std::abs(y() - other.y()) < share * (body->height() + other.body->height()) / 2;
    }

  protected:
    explicit Figure(const std::string& picture) : body(addChild(Sprite::create(picture))) {}

    engine::Sprite* body;
};

#pragma once

#include "arcade/MiniGameUtil.h"
#include "base/Log.h"
#include "scene/Sprite.h"

/// One toy of the pile. The actor stays at its parent's origin; it is the sprite that is placed and moved.
class SortActor final : public engine::Sprite {
  public:
    static std::string pictureOf(int kind) { return MiniGameUtil::getSortingPath(engine::format("d%d.png", kind)); }

    explicit SortActor(int kind) : kind(kind), sprite(addChild(Sprite::create(pictureOf(kind)))) {}

    const int kind;
    engine::Sprite* const sprite;
};

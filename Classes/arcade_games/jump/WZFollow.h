#pragma once

#include "arcade_games/SceneryFollow.h"
#include "arcade_games/jump/MiniGameJumpScene.h"
#include "scene/Director.h"

/// The jump game's camera. It keeps the jumper a little below the middle.
class WZFollow final : public SceneryFollow<MiniGameJumpScene> {
  public:
    static WZFollow* create(const engine::Node* followed, const engine::Rect& world) {
        return engine::create<WZFollow>(followed, world);
    }

    WZFollow(const engine::Node* followed, const engine::Rect& world) { initWithTarget(followed, world); }

    void initWithTarget(const engine::Node* followed, const engine::Rect& world) {
        follow(followed, world, engine::windowSize().at(0.5F, 0.4F));
    }
};

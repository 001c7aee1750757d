#pragma once

#include "arcade_games/SceneryFollow.h"
#include "arcade_games/bird_fly/MiniGameBirdFlyScene.h"
#include "scene/Director.h"

/// Bird fly's camera. It keeps the bird a quarter of the way across.
class BirdFollow final : public SceneryFollow<MiniGameBirdFlyScene> {
  public:
    static BirdFollow* create(const engine::Node* followed, const engine::Rect& world) {
        return engine::create<BirdFollow>(followed, world);
    }

    BirdFollow(const engine::Node* followed, const engine::Rect& world) { initWithTarget(followed, world); }

    void initWithTarget(const engine::Node* followed, const engine::Rect& world) {
        follow(followed, world, engine::windowSize().at(0.25F, 0.5F));
    }
};

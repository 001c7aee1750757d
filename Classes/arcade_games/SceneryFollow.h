#pragma once

#include "actions/Follow.h"
#include "scene/Node.h"

/// A camera for a world that lies in a `Game`, whose far scenery it draws along more slowly than the world.
template <class Game> class SceneryFollow : public engine::Follow {
  public:
    void step(float seconds) override {
        Follow::step(seconds);
        const engine::Node* world = isRunning() ? target() : nullptr;
        // The first step is taken before the world has joined the game.
        if (auto* game = world ? dynamic_cast<Game*>(world->parent()) : nullptr) {
            game->placeScenery(world->position() * kSceneryPace);
        }
    }

  private:
    static constexpr float kSceneryPace = 0.25F;
};

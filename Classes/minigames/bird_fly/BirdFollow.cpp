/*
 * Aims the base camera at a quarter of the window's width and half its height, and ends each step
 * by having the running game scroll its scenery.
 */
#include "minigames/bird_fly/BirdFollow.h"

#include "minigames/bird_fly/MiniGameBirdFlyScene.h"
#include "scene/Director.h"

using namespace engine;

BirdFollow* BirdFollow::create(const Node* followed, const Rect& world) {
    auto* camera = engine::create<BirdFollow>();
    camera->initWithTarget(followed, world);
    return camera;
}

void BirdFollow::initWithTarget(const Node* followed, const Rect& world) {
    follow(followed, world, windowSize().at(0.25F, 0.5F));
}

void BirdFollow::step(float seconds) {
    // The camera moves first, so the scenery is scrolled after this tick's move.
    Follow::step(seconds);
    // The first step is taken before the world has joined the game.
    if (auto* game = dynamic_cast<MiniGameBirdFlyScene*>(isRunning() ? Action::target()->parent() : nullptr)) {
        game->scrollScenery();
    }
}

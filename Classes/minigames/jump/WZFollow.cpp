/*
 * Aims the base camera at the jumper, and once the level stands in a running jump scene, ends each
 * step by scrolling that scene's scenery.
 */
#include "minigames/jump/WZFollow.h"

#include "minigames/jump/MiniGameJumpScene.h"
#include "scene/Director.h"

using namespace engine;

WZFollow* WZFollow::create(const Node* followed, const Rect& world) {
    auto* camera = engine::create<WZFollow>();
    camera->initWithTarget(followed, world);
    return camera;
}

void WZFollow::initWithTarget(const Node* followed, const Rect& world) {
    // In a window 1000 high the jumper is held at 400, which leaves more to see above than below.
    follow(followed, world, windowSize().at(0.5F, 0.4F));
}

void WZFollow::step(float seconds) {
    Follow::step(seconds);
    // The first step is taken before the world has joined the game.
    if (auto* game = dynamic_cast<MiniGameJumpScene*>(isRunning() ? Action::target()->parent() : nullptr)) {
        game->scrollScenery();
    }
}

/*
 * Makes the rooms' short visual effects. Two functions add a node to the parent at once, while
 * promptBlink and drawTrace only return an action for the caller to run.
 */
#include "rooms/RoomEffects.h"

using namespace engine;

void addSparkle(Node* parent, Vec2 position) {
    place(parent, ParticleSystem::create("jilu_ok.plist"), position, {.z = 11})->removeWhenFinished();
}

Sprite* addBlinker(Node* parent, const char* picture, Vec2 position, Vec2 anchor) {
    constexpr int kDim = 100;
    auto* blinker = addSprite(parent, picture, position, {.anchor = anchor, .z = 5, .opacity = kDim});
    // It starts and ends at kDim, so the rounds join without a jump.
    blinker->run(forever(fadeTo(0.5F, kOpaque), fadeTo(0.5F, kDim)));
    return blinker;
}

Action* promptBlink() { return forever(fadeIn(0.3F), wait(0.1F), fadeOut(0.5F), wait(0.1F)); }

Action* drawTrace(const std::string& picture) {
    constexpr int kSlices = 20;
    Texture* texture = textures().get(picture);
    const Size whole = texture->size();
    std::vector<SpriteFrame> frames;
    // Counts from 0, so the trace starts blank and has 21 frames. Of a picture 200 wide, slice 10
    // shows the left 100.
    for (int slices = 0; slices <= kSlices; ++slices) {
        frames.emplace_back(texture, Rect{0, 0, slices * whole.width / kSlices, whole.height});
    }
    return animate(0.05F, std::move(frames));
}

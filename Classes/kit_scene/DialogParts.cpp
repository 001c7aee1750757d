#include "kit_scene/DialogParts.h"

using namespace engine;

ColorLayer* addShade(Node* parent, float seconds, int z) {
    auto* shade = parent->addChild(ColorLayer::create(kBlack, 0), z);
    shade->run(fadeTo(seconds, kShadeOpacity));
    return shade;
}

Sprite* addGrowingPanel(Node* parent, const SpriteFrame& picture, Vec2 position, float startScale) {
    auto* panel = addSprite(parent, picture, position, {.scale = startScale});
    panel->run(scaleTo(0.2F, 1));
    return panel;
}

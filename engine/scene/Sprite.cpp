/*
 * Ties a node's size to the picture it shows: a new frame also resizes the node, and drawing hands
 * that frame to the renderer unchanged.
 */
#include "scene/Sprite.h"

#include "rendering/Renderer.h"

namespace engine {

Sprite* Sprite::create(const SpriteFrame& frame) { return engine::create<Sprite>(frame); }

Sprite::Sprite(const SpriteFrame& frame) {
    setAnchor(anchor::kCentre);
    setFrame(frame);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setSize(frame.rect.size());
}

// A sprite without a texture has an empty name.
std::string_view Sprite::picture() const { return texture() ? texture()->name() : std::string_view{}; }

void Sprite::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    renderer.drawFrame(frame_, toWorld, tint);
}

} // namespace engine

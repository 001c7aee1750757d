/*
 * Sets up window-sized nodes that scale about their centre, one of them filled with a colour.
 */
#include "scene/Layer.h"

#include "rendering/Renderer.h"
#include "scene/Director.h"

namespace engine {

Layer* Layer::create() { return engine::create<Layer>(); }

Layer::Layer() {
    // The size is taken once, so a later change of the design size does not reach existing layers.
    setSize(windowSize());
    setAnchor(anchor::kCentre);
}

ColorLayer* ColorLayer::create(Color color, int opacity) { return engine::create<ColorLayer>(color, opacity); }

ColorLayer::ColorLayer(Color color, int opacity) {
    Node::setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    renderer.drawRect(nullptr, toWorld, localBox(), {}, tint);
}

Scene* Scene::create() { return engine::create<Scene>(); }

} // namespace engine

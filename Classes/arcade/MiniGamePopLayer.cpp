/*
 * Makes the shade either around given nodes or from a decoration, at the mini-games' design size,
 * and notes the touches it claims.
 */
#include "arcade/MiniGamePopLayer.h"

#include "core/DesignSize.h"

using namespace engine;

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create(const std::vector<Node*>& nodes) {
    auto* layer = create();
    layer->initWithChildren(nodes);
    return layer;
}

MiniGamePopLayer* MiniGamePopLayer::create(const Decoration& decoration) {
    auto* layer = create();
    layer->decorate(decoration);
    return layer;
}

MiniGamePopLayer::MiniGamePopLayer() : ModalLayer(kMiniGameSizeDevice) {}

bool MiniGamePopLayer::onTouchBegan(const Touch& touch) {
    const bool claimed = ModalLayer::onTouchBegan(touch);
    // Once set, the flag stays set, even if a later touch is not claimed.
    touched = touched || claimed;
    return claimed;
}

} // namespace MINIGAMEUI

/*
 * Makes a modal layer of the design size in several forms, which differ in what is done to a
 * freshly created one: nodes put in, a decoration applied, or self-dismissal turned off. Touches
 * are logged, and whether to take one is left to ModalLayer.
 */
#include "kit_scene/PXPopLayer.h"

#include "core/DesignSize.h"

using namespace engine;

namespace PXUI {

PXPopLayer* PXPopLayer::create() { return engine::create<PXPopLayer>(); }

PXPopLayer* PXPopLayer::create(const std::vector<Node*>& nodes) {
    auto* layer = create();
    layer->initWithChildren(nodes);
    return layer;
}

PXPopLayer* PXPopLayer::create(const Decoration& decoration) {
    auto* layer = create();
    layer->decorate(decoration);
    return layer;
}

PXPopLayer* PXPopLayer::createBlocker() {
    auto* layer = create();
    layer->setIsSelfDismiss(false);
    return layer;
}

PXPopLayer::PXPopLayer() : ModalLayer(kSizeDevice) {}

// The sender is ignored: the layer itself goes, with its children.
void PXPopLayer::closeView(Node* /*sender*/) { removeFromParent(); }

bool PXPopLayer::onTouchBegan(const Touch& touch) {
    logTrace("testScene:: onTouchBegan event");
    return ModalLayer::onTouchBegan(touch);
}

// Only logs; ModalLayer's handler is not called, here or when the touch ends.
void PXPopLayer::onTouchMoved(const Touch& /*touch*/) { logTrace("testScene:: onTouchMoved event"); }

void PXPopLayer::onTouchEnded(const Touch& /*touch*/) { logTrace("testScene:: onTouchEnded event"); }

} // namespace PXUI

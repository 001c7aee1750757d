#include "arcade/MiniGameUtil.h"

#include "Engine.h"
#include "kit_scene/PXUtilities.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSmallPhoneHeight = 960;

/// `side` names a point of the window as an anchor does; the same point of the layer's design comes to lie on it.
void fitAgainst(Vec2 side, Node* layer, Size design) {
    const float scale = MiniGameUtil::calculateFitScaleTimes(design);
    layer->setAnchor(anchor::kBottomLeft);
    layer->setScale(scale);
    layer->setPosition(windowSize().at(side.x, side.y) - (design * scale).at(side.x, side.y));
}

} // namespace

float MiniGameUtil::calculateFillScaleTimes(Size size) { return PXUtilities::calculateFillScaleTimes(size); }

float MiniGameUtil::calculateFitScaleTimes(Size size) {
    return std::min(windowSize().width / size.width, windowSize().height / size.height);
}

void MiniGameUtil::scaleLayerToMiddleBottom(Node* layer, Size design) { fitAgainst(anchor::kBottom, layer, design); }

void MiniGameUtil::scaleLayerToMiddleTop(Node* layer, Size design) { fitAgainst(anchor::kTop, layer, design); }

void MiniGameUtil::scaleLayerToLeftTop(Node* layer, Size design) { fitAgainst(anchor::kTopLeft, layer, design); }

void MiniGameUtil::scaleLayerToRightTop(Node* layer, Size design) { fitAgainst(anchor::kTopRight, layer, design); }

void MiniGameUtil::scaleLayerToLeftbottom(Node* layer, Size design) { fitAgainst(anchor::kBottomLeft, layer, design); }

void MiniGameUtil::scaleLayerToRightbottom(Node* layer, Size design) {
    fitAgainst(anchor::kBottomRight, layer, design);
}

Vec2 MiniGameUtil::getLocationByTouchesInNode(Touches touches, const Node* node) {
    return node->toLocal(touches.front().location);
}

bool MiniGameUtil::shouldShowHighRetinaImages() { return PXUtilities::shouldShowHighRetinaImages(); }

bool MiniGameUtil::isIpad() { return PXUtilities::isIpadShow(); }

bool MiniGameUtil::isPhoneRetina() {
    return runtime().platform() == Platform::IPhone && windowSize().height > kSmallPhoneHeight;
}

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

PXUI::PXPopLayer* addShadedBlocker(Node* parent, int z) {
    auto* blocker = parent->addChild(PXUI::PXPopLayer::createBlocker(), z);
    blocker->run(fadeTo(0.3F, kShadeOpacity));
    return blocker;
}

void addCloseButton(Node* panel, CloseSpot spot, MenuCallback callback) {
    auto* button = addButton(panel, {"x1.png", "x2.png"}, std::move(callback));
    button->setPosition(spot == CloseSpot::ByPanelSize ? panel->size().at(0.95F, 0.95F)
                                                       : panel->size().at(1, 1) - button->size().at(0.3F, 0.3F));
}

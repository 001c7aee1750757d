#include "arcade/MiniGameParts.h"

#include "arcade/MiniGameBgLayer.h"

using namespace engine;

namespace minigame {

void playButtonSound() { audio().playEffect("button.wav"); }

Sprite* addPicture(Node* parent, const std::string& name, Vec2 position, const Placement& placement) {
    return addSprite(parent, MiniGameUtil::getUICommonPath(name), position, placement);
}

ButtonPictures buttonPictures(const std::string& normal, const std::string& pressed) {
    return {MiniGameUtil::getUICommonPath(normal), MiniGameUtil::getUICommonPath(pressed)};
}

MiniGameImageLabelSprite* addNumber(Node* parent, const std::string& digits, int number, Vec2 position,
                                    GlyphAlignment alignment) {
    auto* label = place(parent, MiniGameImageLabelSprite::node(), position);
    label->mapDigits(MiniGameUtil::getUICommonPath(digits));
    label->showNumber(number, alignment);
    return label;
}

Layer* createTopLayer() {
    auto* layer = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(layer, kMiniGameSizeDevice);
    return layer;
}

Sprite* addBar(Node* parent, const std::string& name, float drop, int z) {
    auto* bar = addPicture(parent, name, {}, {.z = z});
    bar->setPosition(kMiniGameSizeDevice.at(0.5F, 1) - Vec2{0, drop + bar->height() / 2});
    return cutAcross(bar, kMiniGameSizeDevice.width);
}

Sprite* addBarPicture(Sprite* bar, const std::string& name, Vec2 position, const Placement& placement) {
    return addPicture(bar, name, position, placement);
}

MenuItem* addBarButton(Sprite* bar, const ButtonPictures& pictures, MenuCallback callback, float y) {
    return addButton(bar, pictures, std::move(callback), {bar->width() - pictures.normal.rect.width / 2, y});
}

Scene* pageScene(const std::string& background, Node* page, Node* topLayer) {
    auto* scene = Scene::create();
    scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath(background)));
    scene->addChild(page, 1);
    scene->addChild(topLayer, 4);
    return scene;
}

Scene* popUpScene(Node* popUp, int z) {
    auto* scene = Scene::create();
    scene->addChild(popUp, z);
    return scene;
}

MINIGAMEUI::MiniGamePopLayer* addBlocker(Node* popUp) {
    auto* shade = popUp->addChild(MINIGAMEUI::MiniGamePopLayer::create());
    shade->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(shade, kMiniGameSizeDevice);
    return shade;
}

MINIGAMEUI::MiniGamePopLayer* addDimmingBlocker(Node* popUp) {
    auto* shade = addBlocker(popUp);
    shade->run(fadeTo(kPopUpSeconds, kShadeOpacity));
    return shade;
}

Sprite* addPanel(Node* shade, const std::string& name, float startScale) {
    auto* panel = addPicture(shade, name, kMiniGameSizeDevice.centre(), {.scale = startScale});
    panel->run(scaleTo(kPopUpSeconds, 1));
    return panel;
}

void addCloseButton(Sprite* panel, MenuCallback callback) {
    auto* button = addButton(panel, buttonPictures("x1.png", "x2.png"), std::move(callback));
    button->setPosition(panel->size().at(1, 1) - button->size().centre());
}

} // namespace minigame

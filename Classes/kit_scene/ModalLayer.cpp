#include "kit_scene/ModalLayer.h"

#include "kit_scene/PXUtilities.h"

using namespace engine;

namespace {

/// A second finger that already rests on a button would otherwise fire it from under the pop-up.
void releaseHeldButtons() {
    for (Node* root : director().roots()) {
        root->walk(Node::Walk::All, [](Node& node) {
            if (auto* menu = dynamic_cast<Menu*>(&node)) {
                menu->stopTracking();
            }
        });
    }
}

} // namespace

ModalLayer::ModalLayer(Size designSize)
    : designSize(designSize), touchFrame({0, designSize.height}, designSize), unTouchFrame(designSize.at(-1, -1), {}) {}

bool ModalLayer::init() {
    setTouchMode(TouchMode::Swallow);
    return ColorLayer::init();
}

void ModalLayer::initWithChildren(const std::vector<Node*>& nodes) {
    setTouchMode(TouchMode::Off);
    for (Node* node : nodes) {
        addChild(node);
    }
}

void ModalLayer::decorate(const Decoration& decoration) {
    if (decoration.background && decoration.scene) {
        setBackgroundSprite(addSprite(decoration.scene, decoration.background, windowSize().centre(),
                                      {.scale = PXUtilities::calculateFillScaleTimes(designSize)}));
    } else if (decoration.background) {
        setBackgroundSprite(addSprite(this, decoration.background, designSize.centre()));
    }
    if (decoration.titleBar) {
        setTitleBackground(decoration.titleBar);
        addTitleButton(decoration.backNormal, decoration.backSelected, Side::Left);
        addTitleButton(decoration.closeNormal, decoration.closeSelected, Side::Right);
        if (decoration.icon) {
            setIcon(decoration.icon);
        }
    }
}

void ModalLayer::addTitleButton(const char* normal, const char* selected, Side side) {
    if (!normal) {
        return;
    }
    const float inset = pictureSize(normal).width / 2;
    addButton(titleBackgroundSprite, {normal, selected ? selected : normal}, handler(this, &ModalLayer::goBackCallBack),
              {side == Side::Left ? inset : designSize.width - inset, titleBackgroundSprite->height() / 2});
    setIsSelfDismiss(false);
}

Sprite* ModalLayer::setTitleBackground(const char* picture) {
    if (titleBackgroundSprite) {
        titleBackgroundSprite->removeFromParent();
        iconSprite = nullptr;
    }
    titleBackgroundSprite = addSprite(this, picture, {0, designSize.height}, {.anchor = anchor::kTopLeft});
    return titleBackgroundSprite;
}

void ModalLayer::setIcon(const char* picture) {
    if (!titleBackgroundSprite) {
        return;
    }
    if (iconSprite) {
        iconSprite->removeFromParent();
    }
    iconSprite = addSprite(titleBackgroundSprite, picture, titleBackgroundSprite->size().centre());
}

void ModalLayer::goBackCallBack(Ref* /*sender*/) { removeFromParent(); }

void ModalLayer::removeFromParent() {
    ColorLayer::removeFromParent();
    if (backgroundSprite) {
        backgroundSprite->removeFromParent();
    }
}

void ModalLayer::onEnter() {
    ColorLayer::onEnter();
    releaseHeldButtons();
    if (touchMode() == TouchMode::Swallow) {
        director().newScreenShown(); // The second tap of the one that opened it must not press its buttons.
    }
    tell(onEnterSelector);
}

void ModalLayer::onExit() {
    ColorLayer::onExit();
    tell(onExitSelector);
}

void ModalLayer::tell(Selector selector) {
    if (target && selector) {
        (target->*selector)(this);
    }
}

bool ModalLayer::onTouchBegan(const Touch& /*touch*/) {
    if (!isShown()) {
        return false;
    }
    if (isSelfDismiss) {
        removeFromParent();
    }
    return true;
}

// "A sprite at" and "a button at", so that set-up code reads like the screen it builds.
#pragma once

#include "scene/Sprite.h"
#include "widgets/Menu.h"

namespace engine {

/// The particulars of a placing; name only those that matter: `{.anchor = anchor::kTop, .z = 2}`.
struct Placement {
    std::optional<Vec2> anchor;
    int z = 0;
    float scale = 1;
    int opacity = kOpaque;
    bool visible = true;
};

/// Adds `node` to `parent` at `position`, and answers it.
template <class T> T* place(Node* parent, T* node, Vec2 position, const Placement& placement = {}) {
    node->setPosition(position);
    node->setAnchor(placement.anchor.value_or(node->anchor()));
    node->setScale(placement.scale);
    node->setOpacity(placement.opacity);
    node->setVisible(placement.visible);
    return parent->addChild(node, placement.z);
}

Sprite* addSprite(Node* parent, const SpriteFrame& picture, Vec2 position = {}, const Placement& placement = {});

/// Shows only the middle `width` of the sprite's picture, when it is wider: a strip drawn for the widest window shows
/// as much of itself as a narrower one has room for, at its own shape.
Sprite* cutAcross(Sprite* sprite, float width);

/// A menu at the parent's origin, so that its items are placed in the parent's space.
Menu* addMenu(Node* parent, const std::vector<MenuItem*>& items = {}, int z = 0);

/// A button in a menu of its own. The z-order is the menu's; the rest of the placement is the button's.
MenuItemImage* addButton(Node* parent, const ButtonPictures& pictures, MenuCallback callback, Vec2 position = {},
                         const Placement& placement = {});

} // namespace engine

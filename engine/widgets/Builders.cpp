/*
 * Short helpers that create sprites, menus and buttons and hand them to `place`, which sets them
 * up and adds them to their parent.
 */
#include "widgets/Builders.h"

namespace engine {

Sprite* addSprite(Node* parent, const SpriteFrame& picture, Vec2 position, const Placement& placement) {
    return place(parent, Sprite::create(picture), position, placement);
}

Sprite* cutAcross(Sprite* sprite, float width) {
    const Rect whole = sprite->frame().rect;
    if (width < whole.width) {
        // A picture 1000 wide cut to 600 loses 200 on each side; its height is kept.
        sprite->setTextureRect({whole.x + (whole.width - width) / 2, whole.y, width, whole.height});
    }
    return sprite;
}

Menu* addMenu(Node* parent, const std::vector<MenuItem*>& items, int z) {
    return place(parent, Menu::create(items), {}, {.anchor = anchor::kBottomLeft, .z = z});
}

MenuItemImage* addButton(Node* parent, const ButtonPictures& pictures, MenuCallback callback, Vec2 position,
                         const Placement& placement) {
    // The menu stays at the parent's origin, so `position` counts in the parent's space.
    Menu* menu = addMenu(parent, {}, placement.z);
    return place(menu, MenuItemImage::create(pictures, std::move(callback)), position, placement);
}

} // namespace engine

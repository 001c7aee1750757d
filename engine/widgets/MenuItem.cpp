/*
 * Keeps a button's state and callback, and picks the picture that goes with that state. Drawing
 * and picture() both ask shownFrame(), so the name reported is that of the picture on screen.
 */
#include "widgets/MenuItem.h"

#include "rendering/Renderer.h"

namespace engine {

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) { setAnchor(anchor::kCentre); }

void MenuItem::activate() {
    // A disabled item, or one made without a callback, ignores activation; calling an empty
    // std::function would throw.
    if (enabled_ && callback_) {
        callback_(this);
    }
}

MenuItemImage* MenuItemImage::create(const ButtonPictures& pictures, MenuCallback callback) {
    return engine::create<MenuItemImage>(pictures, std::move(callback));
}

MenuItemImage::MenuItemImage(const ButtonPictures& pictures, MenuCallback callback) : MenuItem(std::move(callback)) {
    setPictures(pictures);
}

void MenuItemImage::setPictures(const ButtonPictures& pictures) {
    pictures_ = pictures;
    // The size follows the normal picture alone, so the touch area stays the same when another
    // state's picture shows.
    setSize(pictures.normal.rect.size());
}

const SpriteFrame& MenuItemImage::shownFrame() const {
    // Disabled is tested first and so outranks selected.
    if (!isEnabled()) {
        return pictures_.disabled.texture ? pictures_.disabled : pictures_.normal;
    }
    return isSelected() && pictures_.selected.texture ? pictures_.selected : pictures_.normal;
}

std::string_view MenuItemImage::picture() const {
    const Texture* texture = shownFrame().texture;
    return texture ? texture->name() : std::string_view{};
}

void MenuItemImage::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    renderer.drawFrame(shownFrame(), toWorld, tint);
}

} // namespace engine

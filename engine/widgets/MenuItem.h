#pragma once

#include "rendering/Texture.h"
#include "scene/Node.h"

namespace engine {

/// What a button does. It is told which item was pressed.
using MenuCallback = std::function<void(Ref* sender)>;

/// A button. It needs a Menu as its parent to be touched, and passes its colour and opacity to its children.
class MenuItem : public Node {
  public:
    explicit MenuItem(MenuCallback callback = nullptr);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Selected means that a finger rests on it.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    void activate();

  protected:
    bool tintsChildren() const final { return true; }

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button's looks. A state that has no picture shows the normal one.
struct ButtonPictures {
    SpriteFrame normal;
    SpriteFrame selected;
    SpriteFrame disabled;
};

/// A button drawn as a picture, with the size of its normal one.
class MenuItemImage : public MenuItem {
  public:
    static MenuItemImage* create(const ButtonPictures& pictures, MenuCallback callback = nullptr);
    MenuItemImage(const ButtonPictures& pictures, MenuCallback callback);

    const ButtonPictures& pictures() const { return pictures_; }
    void setPictures(const ButtonPictures& pictures);

    std::string_view picture() const override;

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;

  private:
    const SpriteFrame& shownFrame() const;

    ButtonPictures pictures_;
};

} // namespace engine

#pragma once

#include "text/Label.h"
#include "widgets/MenuItem.h"

namespace engine {

/// A button that is a line of text. It swells while a finger rests on it.
class MenuItemLabel final : public MenuItem {
  public:
    static MenuItemLabel* create(Label* label, MenuCallback callback) {
        return engine::create<MenuItemLabel>(label, std::move(callback));
    }
    MenuItemLabel(Label* label, MenuCallback callback) : MenuItem(std::move(callback)), label_(addChild(label)) {
        setSize(label->size());
        label->setPosition(size().centre());
    }

    Label* label() const { return label_; }

    void setSelected(bool selected) override {
        MenuItem::setSelected(selected);
        label_->setScale(selected ? 1.2F : 1);
    }

  private:
    Label* label_;
};

} // namespace engine

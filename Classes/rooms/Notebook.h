#pragma once

#include "widgets/MenuItem.h"

/// A room's list of steps, each an icon beside a box to tick. It waits small in the corner, where it is a button, and
/// opens large in the middle of the room. When it may do so is the room's business.
class Notebook final : public engine::MenuItemImage {
  public:
    struct Layout {
        engine::Vec2 home;
        float firstRow; ///< The lower edge of the first row, as a fraction of the notebook's height.
        const char* tickPicture;
    };

    Notebook(const Layout& layout, engine::MenuCallback onOpen, engine::MenuCallback onClose);

    void addStep(const std::string& icon);
    void tick(int step);
    void wiggle();

    /// Disables the button, until the room enables it again.
    void open(std::function<void()> arrived = [] {});
    void close(std::function<void()> arrived);
    void showCloseButton(bool shown) { closeButton->setVisible(shown); }

  private:
    void glide(engine::Vec2 destination, float scale, std::function<void()> arrived);

    Layout layout;
    engine::MenuItem* closeButton;
    std::vector<engine::Node*> boxes;
};

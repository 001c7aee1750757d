#pragma once

#include "scene/Layer.h"
#include "widgets/MenuItem.h"

namespace engine {

/// Makes its items touchable: it tracks one finger, swallows it, and fires the item that the finger is lifted from.
/// A new menu stands at the centre of the window.
class Menu : public Layer {
  public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    explicit Menu(const std::vector<MenuItem*>& items = {});

    std::vector<MenuItem*> items() const;

    /// Disabling also stops tracking.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Lets go of the finger being tracked, which then fires nothing.
    void stopTracking();

    /// Lines the items up side by side, centred on the menu's position.
    void alignItemsHorizontally(float gap);

    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

  protected:
    bool tintsChildren() const final { return true; }

  private:
    MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);

    RefPtr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

} // namespace engine

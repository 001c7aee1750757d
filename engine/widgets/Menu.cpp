/*
 * Follows one finger across a set of child buttons. The touch callbacks find the item beneath the
 * finger, hand it to select(), and on lift-off activate the item that was last selected. Selection
 * changes all pass through select(), so the old item is released before the new one is marked.
 * Disabling the menu, a cancelled touch and leaving the stage end in stopTracking(), which clears
 * the selection without firing.
 */
#include "widgets/Menu.h"

#include "input/Input.h"

#include <algorithm>

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) { return engine::create<Menu>(items); }

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(size().centre());
    setTouchMode(TouchMode::Swallow);
    for (MenuItem* item : items) {
        addChild(item);
    }
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            found.push_back(item);
        }
    }
    return found;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        stopTracking();
    }
}

void Menu::alignItemsHorizontally(float gap) {
    // Starting one gap below zero leaves gaps between items but none after the last. Widths 100
    // and 50 with a gap of 10 total 160, so left starts at -80 and the centres land at -30 and 55.
    float total = -gap;
    for (const MenuItem* item : items()) {
        total += item->boundingBox().width + gap;
    }
    float left = -total / 2;
    for (MenuItem* item : items()) {
        const float width = item->boundingBox().width;
        item->setPosition({left + width / 2, 0});
        left += width + gap;
    }
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (!item || input().isHeldBy(this)) {
        return false;
    }
    tracking_ = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking_) {
        select(itemAt(touch.location));
    }
}

void Menu::onTouchEnded(const Touch& touch) {
    // An item that slid or shrank away under a resting finger still fires; one that was hidden does not.
    if (touch.location != touch.previousLocation) {
        onTouchMoved(touch);
    }
    // Taken before stopTracking(), which clears selected_; the menu has therefore let go by the
    // time the item's callback runs.
    MenuItem* item = selected_;
    stopTracking();
    if (item && item->parent() == this && item->isShown()) {
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& /*touch*/) { stopTracking(); }

MenuItem* Menu::itemAt(Vec2 location) const {
    const auto candidates = items();
    // Searched from the back, so where two items overlap the later child gets the touch.
    const auto hit = std::find_if(candidates.rbegin(), candidates.rend(), [&](const MenuItem* item) {
        return item->isEnabled() && item->isShown() && item->localBox().contains(item->toLocal(location));
    });
    return enabled_ && hit != candidates.rend() ? *hit : nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) {
        return;
    }
    if (selected_) {
        selected_->setSelected(false);
    }
    selected_ = item;
    if (selected_) {
        selected_->setSelected(true);
    }
}

void Menu::stopTracking() {
    tracking_ = false;
    select(nullptr);
}

} // namespace engine

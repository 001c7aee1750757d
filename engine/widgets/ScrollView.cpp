#include "widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFriction = 0.95F;      // The share of its speed that a glide keeps each tick...
constexpr float kBrake = 0.5F;          // ...and keeps once it is past an end.
constexpr float kSpring = 0.2F;         // The share of an overshoot that is undone each tick.
constexpr float kStretch = 0.35F;       // How much of a drag past an end moves the content.
constexpr float kSpeedSmoothing = 0.5F; // Fingers report unevenly, so one tick alone says little.
constexpr float kTopSpeed = 80;
constexpr float kStill = 0.5F;

} // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setSize(viewSize);
    setTouchMode(TouchMode::Shared);
    setContainer(container ? container : Layer::create());
}

void ScrollView::setContainer(Node* container) {
    if (container_) {
        container_->removeFromParent();
    }
    container_ = addChild(container, container->zOrder());
}

void ScrollView::setContentOffset(Vec2 offset) {
    container_->setPosition(offset);
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (finger_ || !isShown() || !worldBox().contains(touch.location)) {
        return false;
    }
    finger_ = touch.id;
    speed_ = draggedThisTick_ = 0;
    unschedule(&ScrollView::glide);
    schedule(&ScrollView::measureSpeed, 0);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (finger_ == touch.id) {
        const float distance = toLocal(touch.location).y - toLocal(touch.previousLocation).y;
        const float before = overshoot();
        container_->setY(container_->y() + distance);
        const float stretch = overshoot() - before;
        scrollBy(-stretch * (1 - kStretch));
        draggedThisTick_ += distance;
    }
}

void ScrollView::onTouchEnded(const Touch& touch) { letGo(touch); }

void ScrollView::onTouchCancelled(const Touch& touch) { letGo(touch); }

float ScrollView::overshoot() const {
    const float top = height() - container_->height();
    const float offset = contentOffset().y;
    return offset - std::clamp(offset, top, std::max(top, 0.0F));
}

void ScrollView::scrollBy(float distance) { setContentOffset(contentOffset() + Vec2{0, distance}); }

void ScrollView::letGo(const Touch& touch) {
    if (finger_ == touch.id) {
        finger_.reset();
        unschedule(&ScrollView::measureSpeed);
        schedule(&ScrollView::glide, 0);
    }
}

void ScrollView::measureSpeed(float /*seconds*/) {
    speed_ = std::clamp(std::lerp(speed_, std::exchange(draggedThisTick_, 0), kSpeedSmoothing), -kTopSpeed, kTopSpeed);
}

void ScrollView::glide(float /*seconds*/) {
    const float beyond = overshoot();
    if (std::abs(speed_) < kStill && std::abs(beyond) < kStill) {
        unschedule(&ScrollView::glide);
        scrollBy(-beyond);
        return;
    }
    speed_ *= beyond == 0 ? kFriction : kBrake;
    scrollBy(speed_ - beyond * kSpring);
}

} // namespace engine

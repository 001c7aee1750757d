#pragma once

#include "scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    /// The content offset has changed, by a finger, by inertia or by `setContentOffset`.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// A clipped window onto a taller container that is dragged up and down, glides on, and bounces back at its ends.
/// It follows one finger, also one that came down on a menu inside it.
class ScrollView : public Layer {
  public:
    /// Without a container it makes an empty one.
    explicit ScrollView(Size viewSize, Node* container = nullptr);

    Node* container() const { return container_; }
    /// Replaces the container and all that is in it. Its height sets how far the view scrolls.
    void setContainer(Node* container);
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    /// The container's position: 0 shows its bottom, the view's height minus its own shows its top.
    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset);
    bool isDragging() const { return finger_.has_value(); }

    bool clipsChildren() const final { return true; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

  private:
    /// How far the offset lies beyond the nearer end; 0 between the ends.
    float overshoot() const;
    void scrollBy(float distance);
    void letGo(const Touch& touch);
    void measureSpeed(float seconds);
    void glide(float seconds);

    RefPtr<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    std::optional<int> finger_;
    float draggedThisTick_ = 0;
    float speed_ = 0; // Units a tick.
};

} // namespace engine

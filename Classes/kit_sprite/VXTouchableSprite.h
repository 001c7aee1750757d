#pragma once

#include "scene/Sprite.h"

class VXTouchableSprite;

/// Decides what a drag means. The sprite only follows the finger.
class VXTouchableSpriteDelegate {
  public:
    virtual void didStartMovingSprite(VXTouchableSprite* sprite) = 0;
    /// The sprite is already at its new place, and may be put elsewhere.
    virtual void didMoveSprite(VXTouchableSprite* sprite) = 0;
    /// The finger was lifted or cancelled. The sprite stays where it is.
    virtual void didEndMovingSprite(VXTouchableSprite* sprite) = 0;

    virtual void didStartMovingSpriteWithTouch(VXTouchableSprite* /*sprite*/, const engine::Touch& /*touch*/) {}
    virtual void didMoveSpriteWithTouch(VXTouchableSprite* /*sprite*/, const engine::Touch& /*touch*/) {}
    virtual void didEndMovingSpriteWithTouch(VXTouchableSprite* /*sprite*/, const engine::Touch& /*touch*/) {}

  protected:
    ~VXTouchableSpriteDelegate() = default;
};

/// A picture that one finger drags: every tool of the rooms, and the viewers' joystick knob.
class VXTouchableSprite : public engine::Sprite {
  public:
    using Sprite::Sprite;

    static VXTouchableSprite* create(const std::string& picture);
    static bool shouldShowHighRetinaImages();

    /// Puts all that concerns dragging back to its first state.
    virtual void initSprite();

    VXTouchableSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(VXTouchableSpriteDelegate* owner) { delegate = owner; }

    bool isDragging() const { return draggingFinger.has_value(); }
    bool isTouchEnabled() const { return touchEnabled; }
    /// Switching off cuts a drag short, with no word to the delegate.
    void setTouchEnabled(bool enabled);

    /// Where the sprite can be taken, in its own space: the picture, grown to a size that a finger can hit.
    engine::Rect getRect() const;
    void setRect(const engine::Rect& rect) { touchRect = rect; }

    /// Kept for the owner; the sprite acts on none of these.
    int getNeedUsedToolLevel() const { return toolLevel; }
    void setNeedUsedToolLevel(int level) { toolLevel = level; }
    bool getMoveDelelgateOnExit() const { return moveDelegateOnExit; }
    void setMoveDelelgateOnExit(bool moves) { moveDelegateOnExit = moves; }
    void setTouchableSpritePriority(int priority) { touchPriority = priority; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    /// A tool's picture in the notebook and in the list that pays for the visit.
    std::string toolIconName;
    bool isToolUsed = false;
    int toolCoinValue = 0;

  private:
    VXTouchableSpriteDelegate* delegate = nullptr;
    std::optional<engine::Rect> touchRect;
    std::optional<int> draggingFinger;
    engine::Vec2 lastTouchPoint; // In the parent's space.
    int toolLevel = -1;
    int touchPriority = 1;
    bool moveDelegateOnExit = true;
    bool touchEnabled = true;
};

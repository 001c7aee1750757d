/*
 * Lets one finger at a time drag the sprite and reports the start, the moves and the end to the
 * delegate. The finger's id in draggingFinger ties the three touch methods together: it is set
 * when a touch is accepted, and moves and ends of other fingers are ignored.
 */
#include "kit_sprite/VXTouchableSprite.h"

#include "bridge/Device.h"

#include <algorithm>

using namespace engine;

VXTouchableSprite* VXTouchableSprite::create(const std::string& picture) {
    auto* sprite = engine::create<VXTouchableSprite>(SpriteFrame(picture));
    sprite->initSprite();
    return sprite;
}

bool VXTouchableSprite::shouldShowHighRetinaImages() { return device::hasLargeLayout(); }

void VXTouchableSprite::initSprite() {
    touchRect.reset();
    draggingFinger.reset();
    lastTouchPoint = {};
    toolLevel = -1;
    touchPriority = 1;
    moveDelegateOnExit = true;
    touchEnabled = true;
}

void VXTouchableSprite::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    if (!enabled) {
        // Ends a running drag without telling the delegate: the finger's later moves and its end
        // no longer match.
        draggingFinger.reset();
    }
}

Rect VXTouchableSprite::getRect() const {
    const float leastSide = shouldShowHighRetinaImages() ? 100 : 50;
    const Size grown{std::max(width(), leastSide), std::max(height(), leastSide)};
    // A small picture gets a larger touch area around its centre: 30 by 80 with a least side of 50
    // becomes 50 by 80, starting at x = -10. A touchRect that has been set is used as it is.
    return touchRect.value_or(Rect{size().centre() - grown.centre(), grown});
}

void VXTouchableSprite::onEnter() {
    Sprite::onEnter();
    draggingFinger.reset(); // Taken off the stage in mid-drag, it never heard that finger end.
    setTouchMode(TouchMode::Swallow);
}

bool VXTouchableSprite::onTouchBegan(const Touch& touch) {
    if (!touchEnabled || draggingFinger || !isShown() || !getRect().contains(toLocal(touch.location))) {
        return false;
    }
    draggingFinger = touch.id;
    lastTouchPoint = parent()->toLocal(touch.location);
    if (delegate) {
        delegate->didStartMovingSprite(this);
        delegate->didStartMovingSpriteWithTouch(this, touch);
    }
    return true;
}

void VXTouchableSprite::onTouchMoved(const Touch& touch) {
    if (draggingFinger != touch.id) {
        return;
    }
    const Vec2 point = parent()->toLocal(touch.location);
    // Moves by the finger's own shift, so the sprite does not jump to the finger: held at 110
    // while it stands at 100, it goes to 105 when the finger reaches 115. The points are in the
    // parent's space, as the position is.
    setPosition(position() + (point - std::exchange(lastTouchPoint, point)));
    if (delegate) {
        delegate->didMoveSprite(this);
        delegate->didMoveSpriteWithTouch(this, touch);
    }
}

void VXTouchableSprite::onTouchEnded(const Touch& touch) {
    if (draggingFinger != touch.id) {
        return;
    }
    // Cleared first, so that the delegate finds the drag already over.
    draggingFinger.reset();
    if (delegate) {
        delegate->didEndMovingSprite(this);
        delegate->didEndMovingSpriteWithTouch(this, touch);
    }
}

#pragma once

#include "dev_scenes/DevelopmentScene.h"
#include "kit_sprite/VXTouchableSprite.h"

/// Tries out scrubbing an animation: the nurse runs as far as a handle is slid. The handle goes all the way right,
/// then all the way left, and never turns back in between.
class SpineTestD : public DevelopmentScene<SpineTestD>, public VXTouchableSpriteDelegate {
  public:
    bool init() override;

    void didStartMovingSprite(VXTouchableSprite* sprite) override;
    void didMoveSprite(VXTouchableSprite* sprite) override { didStartMovingSprite(sprite); }
    void didEndMovingSprite(VXTouchableSprite* /*sprite*/) override {}

    void toMiniMainPage(engine::Ref* sender);
    void toMini(engine::Ref* /*sender*/) {}

  private:
    enum class Direction { Right, Left };

    /// How near the handle's centre may come to either side of the window.
    float margin() const { return handle->width() / 2; }
    /// 0 at the left end of the row, 1 at the right.
    float progressAt(float x) const;

    engine::SkeletonNode* runner = nullptr;
    VXTouchableSprite* handle = nullptr;
    Direction direction = Direction::Right;
    engine::Vec2 lastHandlePosition;
};

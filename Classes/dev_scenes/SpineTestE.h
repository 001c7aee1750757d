#pragma once

#include "dev_scenes/DevelopmentScene.h"
#include "kit_sprite/VXTouchableSprite.h"

/// Tries out scrubbing with a crank: the nurse runs as far as a knob is wound round its circle, counter-clockwise.
class SpineTestE : public DevelopmentScene<SpineTestE>, public VXTouchableSpriteDelegate {
  public:
    bool init() override;

    void didStartMovingSpriteWithTouch(VXTouchableSprite* sprite, const engine::Touch& touch) override;
    void didMoveSpriteWithTouch(VXTouchableSprite* sprite, const engine::Touch& touch) override;

    void didStartMovingSprite(VXTouchableSprite* /*sprite*/) override {}
    void didMoveSprite(VXTouchableSprite* /*sprite*/) override {}
    void didEndMovingSprite(VXTouchableSprite* /*sprite*/) override {}

  private:
    /// The radians, counter-clockwise, from one point to another as seen from the centre.
    float turnBetween(engine::Vec2 from, engine::Vec2 to) const;

    engine::SkeletonNode* runner = nullptr;
    VXTouchableSprite* knob = nullptr;
    engine::Vec2 centre;
    engine::Vec2 lastKnobPosition;
    engine::Vec2 lastTouchPoint;
};

#pragma once

#include "kit_sprite/AccelerateSprite.h"

class VXPourOutAccelerateSprite;

class VXPourOutAccelerateSpriteDelegate {
  public:
    /// After every reading that did not pour, also when nothing moved.
    virtual void didPourOutSpriteRotate(float degrees) = 0;
    virtual void didStartPourOut(VXPourOutAccelerateSprite* sprite) = 0;

  protected:
    ~VXPourOutAccelerateSpriteDelegate() = default;
};

enum PourOutModeEnum { kPourOutModeTilt, kPourOutModePouring };

/// Only pouring to the left follows the device's tilt.
enum PourOutOrientationEnum { kPourOutLeft, kPourOutRight };

/// A container that is tipped over until it pours, by tilting the device or by a tap.
class VXPourOutAccelerateSprite final : public AccelerateSprite {
  public:
    using AccelerateSprite::AccelerateSprite;

    static VXPourOutAccelerateSprite* spriteWithFileName(const std::string& picture) {
        return createAndInit<VXPourOutAccelerateSprite>(picture);
    }

    void initSprite() override;

    VXPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(VXPourOutAccelerateSpriteDelegate* owner) { delegate = owner; }

    void setTouchEnabled(bool enabled);
    void setPourOutOrientationEnum(PourOutOrientationEnum value) { orientation = value; }
    /// Turns the sprite to `start`. It pours at the minimum.
    void setPourOutAngleRange(float start, float minimum, float maximum);
    void setSpritePourOutMode(PourOutModeEnum value);
    void startSpritePourOutInTouchCallFunc();

    /// A swinging hint, in the sprite's parent. Without a parent there is none.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    void tipSpriteRemoveCallFunc(engine::Node* node) { node->removeFromParent(); }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onAcceleration(const engine::Acceleration& reading) override;

  private:
    void aimAt(double tilt);
    /// Answers whether this step has tipped the sprite far enough to pour.
    bool turnTowardsTarget();
    void switchInputOff();
    void swingTip(float seconds);

    VXPourOutAccelerateSpriteDelegate* delegate = nullptr;
    bool touchEnabled = true;
    PourOutOrientationEnum orientation = kPourOutLeft;
    PourOutModeEnum mode = kPourOutModeTilt;
    float minimumAngle = 0;
    float maximumAngle = 0;
    float targetAngle = 0;
    engine::RefPtr<engine::Sprite> tip;
    Sway swing;
};

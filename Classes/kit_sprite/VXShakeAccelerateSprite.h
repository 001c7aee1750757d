#pragma once

#include "kit_sprite/AccelerateSprite.h"

class VXShakeAccelerateSprite;

class VXShakeAccelerateSpriteDelegate {
  public:
    /// Every tick, for as long as the last reading is a strong one.
    virtual void didShakeSprite(VXShakeAccelerateSprite* sprite) = 0;

  protected:
    ~VXShakeAccelerateSpriteDelegate() = default;
};

/// A tool that is worked by shaking the device. It listens once its accelerometer is switched on while on stage.
class VXShakeAccelerateSprite final : public AccelerateSprite {
  public:
    using AccelerateSprite::AccelerateSprite;

    static VXShakeAccelerateSprite* spriteWithFileName(const std::string& picture) {
        return createAndInit<VXShakeAccelerateSprite>(picture);
    }

    void initSprite() override;

    VXShakeAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    void setDelegate(VXShakeAccelerateSpriteDelegate* owner) { delegate = owner; }

    void setAccelerometerEnabled(bool enabled) override;
    /// A touch cannot shake it.
    void setTouchEnabled(bool /*enabled*/) {}

    /// A bobbing hint on either side, in the sprite's parent. Without a parent there are none.
    void startAccelerateTipAction();
    /// The hints stay in the parent, hidden.
    void stopAccelerateTipAction();

    void onAcceleration(const engine::Acceleration& reading) override;
    void update(float seconds) override;

  private:
    struct Tip {
        engine::RefPtr<engine::Sprite> sprite;
        float homeY = 0;
    };

    void addTip(const char* picture, engine::Vec2 offset);
    void bobTips(float seconds);

    VXShakeAccelerateSpriteDelegate* delegate = nullptr;
    engine::Acceleration lastReading;
    std::vector<Tip> tips;
    Sway bob;
};

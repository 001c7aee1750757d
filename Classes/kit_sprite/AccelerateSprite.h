#pragma once

#include "scene/Sprite.h"

/// What the tools that are worked by moving the device have in common.
class AccelerateSprite : public engine::Sprite {
  public:
    using Sprite::Sprite;

    static engine::Vec2 getPointInParentNode(const engine::Touch& touch, const engine::Node* node) {
        return node->toLocal(touch.location);
    }
    /// The picture, in the sprite's own space.
    engine::Rect getRect() const { return localBox(); }

    virtual void initSprite() = 0;

    bool getAccelerometerStatu() const { return accelerometerOn; }
    /// Off stage, this only sets the flag.
    virtual void setAccelerometerEnabled(bool enabled) {
        if (std::exchange(accelerometerOn, enabled) != enabled && isOnStage()) {
            setHearsAcceleration(enabled);
        }
    }

    void onExit() override {
        Sprite::onExit();
        setHearsAcceleration(false);
    }

  protected:
    /// A hint's to and fro: it counts from 0 to its limit and back, for ever.
    struct Sway {
        int limit = 0;
        int value = 0;
        int direction = 1;

        int advance() {
            value += direction;
            if (value == limit || value == 0) {
                direction = -direction;
            }
            return value;
        }
    };
    static constexpr float kSwayInterval = 0.01F;

    template <class T> static T* createAndInit(const std::string& picture) {
        auto* sprite = engine::create<T>(picture);
        sprite->initSprite();
        return sprite;
    }

    bool accelerometerOn = false;
};

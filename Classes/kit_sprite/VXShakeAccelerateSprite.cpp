/*
 * Remembers the latest accelerometer reading and judges it on each tick, not when it arrives, so
 * the delegate hears of a shake from update. A separate scheduled step moves the hint pictures up
 * and down beside the sprite.
 */
#include "kit_sprite/VXShakeAccelerateSprite.h"

#include "Engine.h"
#include "input/Input.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr double kShakeG = 1.5;
constexpr int kBobDistance = 30;

bool isShake(const Acceleration& reading) {
    // One axis alone must reach the limit: (0.2, -1.6, 0.3) is a shake, but (1.2, 1.2, 1.2) is
    // not, although its length is about 2.1.
    return std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)}) >= kShakeG;
}

} // namespace

void VXShakeAccelerateSprite::initSprite() {
    accelerometerOn = false;
    lastReading = {};
    scheduleUpdate();
}

void VXShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    AccelerateSprite::setAccelerometerEnabled(enabled);
    // Switching off ends this sprite's own listening and leaves the input's accelerometer on,
    // which the pouring tool uses too.
    if (enabled) {
        input().setAccelerometerEnabled(true);
    }
}

void VXShakeAccelerateSprite::onAcceleration(const Acceleration& reading) { lastReading = reading; }

void VXShakeAccelerateSprite::update(float /*seconds*/) {
    // A sprite that no longer listens must not go on reporting the last reading that it heard.
    if (hearsAcceleration() && isShake(lastReading) && delegate) {
        delegate->didShakeSprite(this);
    }
}

void VXShakeAccelerateSprite::startAccelerateTipAction() {
    stopAccelerateTipAction();
    if (parent()) {
        addTip("qmvr_gj_jt_1.png", size().at(-0.6F, 0));
        addTip("qmvr_gj_jt_2.png", size().at(0.6F, 0.2F));
        bob = {.limit = kBobDistance};
        schedule(&VXShakeAccelerateSprite::bobTips, kSwayInterval);
    }
}

void VXShakeAccelerateSprite::addTip(const char* picture, Vec2 offset) {
    auto* sprite = addSprite(parent(), picture, position() + offset, {.z = 2});
    tips.push_back({sprite, sprite->y()});
}

void VXShakeAccelerateSprite::stopAccelerateTipAction() {
    unschedule(&VXShakeAccelerateSprite::bobTips);
    for (const Tip& tip : std::exchange(tips, {})) {
        tip.sprite->setVisible(false);
    }
}

void VXShakeAccelerateSprite::bobTips(float /*seconds*/) {
    const auto drop = static_cast<float>(bob.advance());
    for (const Tip& tip : tips) {
        // Measured from the stored home height, so the steps cannot add up to a drift: a hint
        // sinks to 30 below its home and comes back.
        tip.sprite->setY(tip.homeY - drop);
    }
}

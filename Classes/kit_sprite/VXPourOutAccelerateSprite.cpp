/*
 * Tips a sprite step by step towards its minimum angle and tells the delegate when it pours. Each
 * tilt reading goes through onAcceleration, which sets a target angle with aimAt and takes one
 * step with turnTowardsTarget. A tap instead runs a single rotation to the minimum, and the pour
 * is reported when that ends. The flags touchEnabled and accelerometerOn outlive a stay off stage,
 * and onEnter applies them.
 */
#include "kit_sprite/VXPourOutAccelerateSprite.h"

#include "Engine.h"
#include "input/Input.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kDegreesPerG = 300;
constexpr float kDegreesPerReading = 2;
constexpr float kDeadBand = 20; // A trembling hand does not move the target.
constexpr float kTapDegreesPerSecond = 100;
constexpr int kSwingDegrees = 40;

} // namespace

void VXPourOutAccelerateSprite::initSprite() {
    touchEnabled = accelerometerOn = true;
    orientation = kPourOutLeft;
    mode = kPourOutModeTilt;
    minimumAngle = maximumAngle = targetAngle = 0;
    input().setAccelerometerEnabled(true);
}

void VXPourOutAccelerateSprite::onEnter() {
    setTouchEnabled(touchEnabled);
    AccelerateSprite::onEnter();
    // Leaving the stage stops the listening but keeps the flag, so it has to be started again
    // here.
    setHearsAcceleration(accelerometerOn);
}

void VXPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    setTouchMode(enabled ? TouchMode::Shared : TouchMode::Off);
}

void VXPourOutAccelerateSprite::setPourOutAngleRange(float start, float minimum, float maximum) {
    // Any other orientation ignores the call, so the orientation must be set before the range.
    if (orientation == kPourOutLeft) {
        setRotation(start);
        minimumAngle = minimum;
        maximumAngle = maximum;
    }
}

void VXPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum value) {
    mode = value;
    if (mode == kPourOutModePouring) {
        switchInputOff();
    } else {
        // These take effect the next time that the sprite enters the stage.
        accelerometerOn = true;
        touchEnabled = false;
    }
}

void VXPourOutAccelerateSprite::switchInputOff() {
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
}

void VXPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (delegate) {
        delegate->didStartPourOut(this);
    }
}

bool VXPourOutAccelerateSprite::onTouchBegan(const Touch& touch) {
    if (getRect().contains(getPointInParentNode(touch, this))) {
        // The time follows the distance: from 0 to -90 degrees takes 0.9 seconds.
        run(rotateTo(std::abs(rotation() - minimumAngle) / kTapDegreesPerSecond, minimumAngle),
            [this] { startSpritePourOutInTouchCallFunc(); });
        // Switches touch and tilt off, so that neither a second tap nor a reading disturbs the
        // rotation.
        setSpritePourOutMode(kPourOutModePouring);
    }
    return true;
}

void VXPourOutAccelerateSprite::onAcceleration(const Acceleration& reading) {
    if (!accelerometerOn || mode != kPourOutModeTilt || orientation != kPourOutLeft) {
        return;
    }
    aimAt(reading.x);
    if (turnTowardsTarget()) {
        // Switched off before the delegate hears of the pour, so that whatever input the delegate
        // switches on in its callback stays on.
        switchInputOff();
        startSpritePourOutInTouchCallFunc();
    } else if (delegate) {
        delegate->didPourOutSpriteRotate(rotation());
    }
}

void VXPourOutAccelerateSprite::aimAt(double tilt) {
    const auto candidate = static_cast<float>(tilt * kDegreesPerG);
    // Only negative tilts aim. With the target at -60, a tilt of -0.25 gives -75, which is within
    // the dead band and ignored; -0.3 gives -90 and is taken, then held within the range.
    if (tilt < 0 && std::abs(targetAngle - candidate) > kDeadBand) {
        targetAngle = std::max(minimumAngle, std::min(candidate, maximumAngle));
    }
}

bool VXPourOutAccelerateSprite::turnTowardsTarget() {
    const float angle = rotation();
    if (angle < minimumAngle || angle > maximumAngle || std::abs(angle - targetAngle) <= kDegreesPerReading) {
        return false;
    }
    const bool tipping = targetAngle < angle;
    const float turned = angle + (tipping ? -kDegreesPerReading : kDegreesPerReading);
    setRotation(std::clamp(turned, minimumAngle, maximumAngle));
    // Pouring starts one step above the minimum, and the match is exact: with a minimum of -90, a
    // start of 0 comes down in steps of 2 and pours on the step from -86 to -88.
    return tipping && turned == minimumAngle + kDegreesPerReading;
}

void VXPourOutAccelerateSprite::startAccelerateTipAction() {
    stopAccelerateTipAction();
    if (parent()) {
        tip = addSprite(parent(), "qmvr_gj_zsjt.png", position(), {.z = 15});
        swing = {.limit = kSwingDegrees};
        schedule(&VXPourOutAccelerateSprite::swingTip, kSwayInterval);
    }
}

void VXPourOutAccelerateSprite::stopAccelerateTipAction() {
    // Comes before the tip is dropped, because swingTip uses the tip without a test.
    unschedule(&VXPourOutAccelerateSprite::swingTip);
    if (tip) {
        tipSpriteRemoveCallFunc(std::exchange(tip, nullptr));
    }
}

void VXPourOutAccelerateSprite::swingTip(float /*seconds*/) { tip->setRotation(static_cast<float>(-swing.advance())); }

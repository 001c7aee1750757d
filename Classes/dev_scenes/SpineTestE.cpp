/*
 * Turns the winding of a knob round a circle into running time for a skeleton. The start of a drag
 * records where knob and finger are; each move measures how far both have turned since, and either
 * accepts the step or puts the knob back.
 */
#include "dev_scenes/SpineTestE.h"

#include "Engine.h"
#include "kit_scene/PXUtilities.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr float kRadius = 150;
constexpr float kSecondsPerRadian = 0.1F;

} // namespace

bool SpineTestE::init() {
    runner = addRunner(this);
    knob = place(this, VXTouchableSprite::create("ui_ktw_6.png"), windowSize().centre());
    knob->setDelegate(this);
    // The knob starts at the top of its circle, so the centre lies one radius below it.
    centre = knob->position() - Vec2{0, kRadius};
    return true;
}

void SpineTestE::didStartMovingSpriteWithTouch(VXTouchableSprite* /*sprite*/, const Touch& touch) {
    lastKnobPosition = knob->position();
    lastTouchPoint = PXUtilities::getPointInParentNode(touch, parent());
}

void SpineTestE::didMoveSpriteWithTouch(VXTouchableSprite* /*sprite*/, const Touch& touch) {
    const Vec2 touchPoint = PXUtilities::getPointInParentNode(touch, parent());
    const float knobTurn = turnBetween(lastKnobPosition, knob->position());
    // Knob and finger must both have turned counter-clockwise. A positive knobTurn also means the
    // knob is off the centre, so the division by the spoke's length is defined.
    if (knobTurn > 0 && turnBetween(lastTouchPoint, touchPoint) > 0) {
        const Vec2 spoke = knob->position() - centre;
        lastKnobPosition = centre + spoke * (kRadius / spoke.length());
        runner->update(knobTurn * kSecondsPerRadian);
    }
    // Runs for refused moves too, and then undoes the drag.
    knob->setPosition(lastKnobPosition);
    lastTouchPoint = touchPoint;
}

float SpineTestE::turnBetween(Vec2 from, Vec2 to) const {
    const Vec2 a = from - centre;
    const Vec2 b = to - centre;
    if (a == Vec2{} || b == Vec2{}) {
        return 0; // The centre itself lies in no direction.
    }
    // The cross and dot products give a signed angle from -pi to pi: a quarter turn is about 1.57,
    // worth 0.157 seconds of running. A jump of 200 degrees reads as -160 and is refused.
    const float angle = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    return std::abs(angle) < std::numeric_limits<float>::epsilon() ? 0 : angle;
}

/*
 * Rewrites a bitmap label with the current time and a random colour on every update, and logs
 * accelerometer readings as they arrive.
 */
#include "dev_scenes/LabelTest.h"

#include "Engine.h"
#include "input/Input.h"

using namespace engine;

bool LabelTest::init() {
    label = place(this, BitmapLabel::create("bmfonts/fnt.fnt", "0123456789m"), windowSize().centre(), {.scale = 2});
    auto* picture = addSprite(this, "ui_yw.png");
    picture->setPosition(picture->size().centre());

    scheduleUpdate();
    // Two switches are set: one turns on the sensor, the other makes this layer listen to it.
    input().setAccelerometerEnabled(true);
    setHearsAcceleration(true);
    return true;
}

void LabelTest::update(float /*seconds*/) {
    // The cast narrows the random int to the byte that a colour channel takes.
    const auto anyLevel = [] { return static_cast<std::uint8_t>(randomBetween(0, 255)); };
    label->setText(std::to_string(currentTime()) + "m");
    label->setColor({anyLevel(), anyLevel(), anyLevel()});
}

void LabelTest::onAcceleration(const Acceleration& reading) {
    logLine(format("acc: x = %lf, y = %lf, z = %lf", reading.x, reading.y, reading.z));
}

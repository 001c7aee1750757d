/*
 * Shows a temperature on a panel that slides in from beyond the right edge. Only the whole degrees
 * come from the measured value; updateReading draws a random decimal on each call, so the reading
 * can change while the temperature does not. slideOut returns an action for the caller to run on
 * the panel, and does not remove it.
 */
#include "rooms/TemperaturePanel.h"

#include "Engine.h"
#include "core/DesignSize.h"

using namespace engine;

namespace {

constexpr float kFever = 100;
constexpr float kSlideSeconds = 0.1F;
constexpr float kDigitSpacing = -4;

// As high up as the resting place, so the slide is level.
Vec2 offScreen() { return kSizeDevice.at(1.2F, 0.8F); }

} // namespace

TemperaturePanel* TemperaturePanel::slideInto(Node* layer, int tag, float temperature) {
    auto* panel = place(layer, engine::create<TemperaturePanel>(temperature), offScreen(), {.z = 10});
    panel->setTag(tag);
    panel->run(moveTo(kSlideSeconds, kSizeDevice.at(0.55F, 0.8F)));
    return panel;
}

Action* TemperaturePanel::slideOut() { return moveTo(kSlideSeconds, offScreen()); }

TemperaturePanel::TemperaturePanel(float measured)
    : Sprite("wenduxianshi.png"), temperature(measured), digits(VXImageLabelSprite::node()) {
    const float scale = temperature >= kFever ? 0.8F : 1; // A third digit needs the room.
    digits->setAnchorPoint(anchor::kLeft);
    digits->mapDigits("");
    digits->mapTextWithImageName(".", "dian.png");
    place(this, digits, {10, height() / 2}, {.scale = scale});
    addSprite(this, "ff.png", digits->position() + Vec2{92, 0}, {.anchor = anchor::kLeft, .scale = scale});
    updateReading();
    // Exactly 100 gets the smaller digits but no warning; 100.5 gets both.
    if (temperature > kFever) {
        addFeverWarning();
    }
}

void TemperaturePanel::updateReading() {
    // The cast drops the fraction, so 98.6 reads as anything from 98.0 to 98.9.
    const auto degrees = static_cast<int>(temperature);
    digits->setTextWithSpace(std::to_string(degrees) + "." + std::to_string(randomBelow(10)), kDigitSpacing);
}

void TemperaturePanel::addFeverWarning() {
    // Starts transparent to suit the fade-in that opens each round of 1.2 seconds.
    addSprite(this, "wenduxianshi2.png", size().centre(), {.z = 2, .opacity = 0})
        ->run(forever(fadeIn(0.3F), wait(0.3F), fadeOut(0.3F), wait(0.3F)));
}

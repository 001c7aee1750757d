#pragma once

#include "kit_sprite/VXImageLabelSprite.h"
#include "scene/Sprite.h"

/// The thermometer's read-out, in degrees Fahrenheit. It slides in from the right, above the patient's head.
class TemperaturePanel final : public engine::Sprite {
  public:
    /// The thermometer's pictures: lying on the tray, and measuring.
    static constexpr auto kThermometerAtRest = "tifenji1.png";
    static constexpr auto kThermometerInUse = "tiwenji2.png";

    /// Adds a panel that shows `temperature` to a room's tool layer.
    static TemperaturePanel* slideInto(engine::Node* layer, int tag, float temperature);
    /// The move that takes a panel off the screen again.
    static engine::Action* slideOut();

    explicit TemperaturePanel(float measured);

    /// Shows the whole degrees with a new tenth, as a real instrument wavers.
    void updateReading();
    const std::string& reading() const { return digits->getText(); }

  private:
    void addFeverWarning();

    float temperature;
    VXImageLabelSprite* digits;
};

#pragma once

#include "rooms/TemperaturePanel.h"
#include "rooms/TreatmentRoom.h"

/// The frame as the delivery and baby-care rooms have it: the room stands still while its notebook is open, Next
/// begins to pulse when it is offered, and there is a thermometer with a read-out.
class WardRoom : public TreatmentRoom {
  public:
    /// The ring that blinks where the tool in hand should go, in front of all else on the patient.
    static constexpr auto kRing = "ys_ui_fg.png";
    static constexpr int kPromptZ = 30;

    /// A blinking mark on a patient, turned by so many degrees.
    static engine::Sprite* addPrompt(engine::Node* parent, const char* picture, engine::Vec2 position, float degrees,
                                     engine::Vec2 anchor = engine::anchor::kCentre, int z = kPromptZ);

    void closeCongratulationsAlert() override;

  protected:
    /// The little in which the two frames differ.
    struct Ward {
        const char* analyticsEvent;
        const char* background;
        float buttonGap;
        float firstRow;
    };

    /// How long a tool takes to its target, or home.
    static constexpr float kToolSeconds = 0.3F;

    explicit WardRoom(const Ward& ward);

    engine::Sprite* addTray();

    /// Lets the tool be taken only by its top right part, which begins at these fractions of its size.
    static void setGrip(VXTouchableSprite* tool, float across, float up);
    /// Switches a tool's drag. One that is switched off in the hand is let go first.
    void switchTool(VXTouchableSprite* tool, bool enabled);
    engine::Action* moveHome(const engine::Node* tool) const { return engine::moveTo(kToolSeconds, homeOf(tool)); }

    /// Switches the drag of the room's own set of tools, all but `except`, which may be null.
    virtual void setAllToolsTouchEnableWithOut(bool enabled, VXTouchableSprite* except) = 0;
    /// The notebook opens.
    virtual void suspendTools() { setAllToolsTouchEnableWithOut(false, nullptr); }
    /// The notebook closes: the tools that may be used now get their drag back.
    virtual void restoreTools() = 0;

    void offerNext() override;
    /// Ends Next's pulse.
    void calmNextButton();

    /// Slides the read-out in. It wavers until it is frozen.
    void showTemperature(float fahrenheit, int tag);
    void freezeTemperature() { unschedule(&WardRoom::updateTemperature); }

    TemperaturePanel* temperaturePanel = nullptr;

  private:
    float hintDrop(float hintHeight) const override { return skipButton->height() + 0.7F * hintHeight; }

    void bookItemClickCallback(engine::Ref* sender) override;
    void bookCloseItemCallback(engine::Ref* sender) override;
    void bookActionCallback();
    void enableButtons(bool enabled);
    void updateTemperature(float /*seconds*/) { temperaturePanel->updateReading(); }
};

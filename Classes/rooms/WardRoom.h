#pragma once

#include "rooms/TreatmentRoom.h"

/// The frame as the delivery and baby-care rooms have it: the room stands still while its notebook is open, and Next
/// begins to pulse when it is offered.
class WardRoom : public TreatmentRoom {
  public:
    void closeCongratulationsAlert() override;

  protected:
    /// The little in which the two frames differ.
    struct Ward {
        const char* analyticsEvent;
        const char* background;
        float buttonGap;
        float firstRow;
    };

    explicit WardRoom(const Ward& ward);

    engine::Sprite* addTray();

    /// Switches the drag of the room's own set of tools, all but `except`, which may be null.
    virtual void setAllToolsTouchEnableWithOut(bool enabled, VXTouchableSprite* except) = 0;
    /// The notebook opens.
    virtual void suspendTools() { setAllToolsTouchEnableWithOut(false, nullptr); }
    /// The notebook closes: the tools that may be used now get their drag back.
    virtual void restoreTools() = 0;

    void offerNext() override;
    /// Ends Next's pulse.
    void calmNextButton();

  private:
    float hintDrop(float hintHeight) const override { return skipButton->height() + 0.7F * hintHeight; }

    void bookItemClickCallback(engine::Ref* sender) override;
    void bookCloseItemCallback(engine::Ref* sender) override;
    void bookActionCallback();
    void enableButtons(bool enabled);
};

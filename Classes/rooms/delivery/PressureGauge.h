#pragma once

#include "widgets/ProgressBar.h"

/// The column of the blood-pressure meter: it shoots up, and then wavers about the mother's pressure for as long as it
/// is on the stage.
class PressureGauge final : public engine::ProgressBar {
  public:
    /// On the meter, at its dial.
    static PressureGauge* addTo(engine::Node* meter);

    using ProgressBar::ProgressBar;

  private:
    void scheduleUpdatePercent(float seconds = 0);
    void updateBloodPressurePercent(float seconds);
};

#pragma once

#include "dev_scenes/DevelopmentScene.h"
#include "text/BitmapLabel.h"

/// Tries out a bitmap font, on a clock that changes colour every tick, and logs the accelerometer.
class LabelTest : public DevelopmentScene<LabelTest> {
  public:
    bool init() override;
    void update(float seconds) override;
    void onAcceleration(const engine::Acceleration& reading) override;

  private:
    engine::BitmapLabel* label = nullptr;
};

#pragma once

#include "rooms/check_up/LensViewer.h"

/// The ultrasound: the baby is somewhere on a screen with running scan lines.
class KP_BUltrasoundTestScene final : public LensViewer {
  public:
    static engine::Scene* scene();
    static KP_BUltrasoundTestScene* create() { return engine::create<KP_BUltrasoundTestScene>(); }

    KP_BUltrasoundTestScene();
    bool init() override;

  private:
    float backButtonDrop(float /*stripHeight*/) const override { return 140; }
    /// Sends a panel of the screen's ("ping mu") scan lines one height further down, and round again from the top.
    void diancipingmuCallback(engine::Node* panel);
};

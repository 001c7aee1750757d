#pragma once

#include "rooms/check_up/LensViewer.h"

/// The blood test: a crowd of cells drifts about under the lens.
class KP_BloodTestScene final : public LensViewer {
  public:
    static engine::Scene* scene();
    static KP_BloodTestScene* create() { return engine::create<KP_BloodTestScene>(); }

    KP_BloodTestScene();

  private:
    void initXueXiBao(engine::Node* scanPicture) override;
    float backButtonDrop(float stripHeight) const override { return stripHeight + 40; }
};

#pragma once

#include "dev_scenes/DevelopmentScene.h"

/// Tries out swapping an attachment: every touch puts the doll in one of her dresses. She is never advanced.
class SpineTestC : public DevelopmentScene<SpineTestC> {
  public:
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

  private:
    engine::SkeletonNode* doll = nullptr;
};

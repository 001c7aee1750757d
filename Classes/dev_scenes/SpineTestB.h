#pragma once

#include "dev_scenes/DevelopmentScene.h"

/// Tries out a skin, and switching between looping animations: a swimmer and her four strokes.
class SpineTestB : public DevelopmentScene<SpineTestB> {
  public:
    bool init() override;

    /// Despite its name, this starts the stroke that the sender's tag stands for.
    void menuChangeClothesCallback(engine::Ref* sender);

  private:
    engine::SkeletonNode* swimmer = nullptr;
};

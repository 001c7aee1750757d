#pragma once

#include "dev_scenes/DevelopmentScene.h"
#include "scene/Sprite.h"

/// Tries out a queue of mixed animations, and a sprite that follows a bone: the star on the nurse's wand.
/// The nurse is never advanced, so her routine waits at its start.
class SpineTestA : public DevelopmentScene<SpineTestA> {
  public:
    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;

  private:
    void queueRoutine();

    engine::SkeletonNode* nurse = nullptr;
    /// Null when the skeleton has no such bone; the follower then stays where it is.
    const engine::SkeletonNode::PosedBone* wandTip = nullptr;
    engine::Sprite* follower = nullptr;
};

#pragma once

#include "actions/Follow.h"

/// Bird fly's camera. It keeps the bird a quarter of the way across, and draws the far scenery along more slowly.
class BirdFollow final : public engine::Follow {
  public:
    static BirdFollow* create(const engine::Node* followed, const engine::Rect& world);

    void initWithTarget(const engine::Node* followed, const engine::Rect& world);
    void step(float seconds) override;
};

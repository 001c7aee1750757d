#pragma once

#include "actions/Follow.h"

/// The jump game's camera. It keeps the jumper a little below the middle, and draws the background along more slowly.
class WZFollow final : public engine::Follow {
  public:
    static WZFollow* create(const engine::Node* followed, const engine::Rect& world);

    void initWithTarget(const engine::Node* followed, const engine::Rect& world);
    void step(float seconds) override;
};

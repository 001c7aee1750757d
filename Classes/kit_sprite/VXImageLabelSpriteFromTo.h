#pragma once

#include "scene/Action.h"

/// The action that counts a VXImageLabelSpriteFormated from one number to another.
class VXImageLabelSpriteFromTo final : public engine::TimedAction {
  public:
    static VXImageLabelSpriteFromTo* create(float seconds, long long from, long long to);

    void initWithDuration(float seconds, long long first, long long last);
    VXImageLabelSpriteFromTo* reverse() const { return create(duration(), to, from); }
    void step(float progress) override;

  private:
    long long to = 0;
    long long from = 0;
};

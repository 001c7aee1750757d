#pragma once

#include "base/Ref.h"

namespace engine {

/// What the scheduler advances a tick at a time until it ends. The scene's actions are such, so the scheduler runs
/// them without knowing what a node is.
class Ticking : public Ref {
  public:
    virtual bool hasEnded() const = 0;
    virtual void tick() = 0;
};

} // namespace engine

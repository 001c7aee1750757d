#pragma once

#include "base/Actor.h"

/// The application's stand-in wherever the engine wants an object to call back.
class WeakListener final : public engine::Actor {
  public:
    static WeakListener* create() { return engine::create<WeakListener>(); }
};

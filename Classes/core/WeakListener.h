#pragma once

#include "base/Actor.h"
#include "bridge/CustomCBData.h"

/// The application's stand-in where the remote configuration wants something to call back.
class WeakListener final : public engine::Actor {
  public:
    static WeakListener* create() { return engine::create<WeakListener>(); }
    static bool checkAppIsInstall(const CustomCBData& entry);

    /// Refreshes the configuration in a moment, once the game is running again.
    void refreshConfig();

  private:
    void doRefreshConfig(float seconds);
};

#pragma once

#include "app/Application.h"
#include "core/WeakListener.h"

#include <cstdint>
#include <memory>

/// The game's launch, and its comings and goings between foreground and background.
class GameApplication final : public engine::Application {
  public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Considers the shortcut offer, unless the player was only away for a moment.
    void showAddShortcutDialog() const;

  private:
    std::int64_t lastBackgroundTime = 0;
    bool isInBackground = false;
    engine::RefPtr<WeakListener> weakListener;
};

/// The library's start hook: a host calls it once, and hands the answer to the engine.
std::unique_ptr<engine::Application> createGameApplication();

#pragma once

#include "arcade_games/fishing/Catch.h"

/// A shell on the sea bed. It fades in, shows its pearl for a few seconds, and fades out; only in between can it be
/// hooked.
class ShellTag final : public Catch {
  public:
    explicit ShellTag(MiniGameFishingScene& game) : Catch(game, "beike1.png", fishing::kShell, 0.2F) {}

    bool init() override;

  private:
    void live() override;
    void leave() override { removeFromParent(); }
    void startGaping();

    int lifetime = 0; // In ticks, as is the age.
    int age = 0;
};

#pragma once

#include "arcade_games/fishing/Catch.h"

/// A fish that crosses the sea once. However it goes, another takes its place.
class FishTag final : public Catch {
  public:
    /// It starts beyond one side of the screen, at a height and a speed of its own.
    FishTag(MiniGameFishingScene& game, int kind);

    bool init() override;
    /// Turns it into a fast, golden fish that adds time to the clock. Its points and its weight stay those of its kind.
    void becomeSpecial();

    /// In units a tick; to the right is positive.
    float getSpeed() const { return speed; }

  private:
    void live() override;
    float dropBelowHook() const override;
    void leave() override;

    float length = width(); // Of its own kind's picture, whatever it shows later.
    float speed = 0;
    bool special = false;
};

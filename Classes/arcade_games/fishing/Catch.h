#pragma once

#include "arcade_games/fishing/FishingRules.h"
#include "scene/Sprite.h"

class MiniGameFishingScene;

/// Something in the sea that can be hooked, reeled in, and tossed into the boat for points.
class Catch : public engine::Sprite {
  public:
    void update(float seconds) final;

  protected:
    /// `landingScale` is what it has shrunk to when it drops into the boat.
    Catch(MiniGameFishingScene& game, const std::string& picture, fishing::Prize prize, float landingScale);

    /// One tick of life in the sea.
    virtual void live() = 0;
    /// How far below the hook's eye it hangs.
    virtual float dropBelowHook() const { return 0; }
    /// Takes it out of the game, whether it was caught or not.
    virtual void leave() = 0;

    /// Takes the hook if it can, and answers whether it did.
    bool bite();

    MiniGameFishingScene& game;

  private:
    enum class State { Free, Hooked, Carried };

    void followHook();

    fishing::Prize prize;
    float landingScale;
    State state = State::Free;
};

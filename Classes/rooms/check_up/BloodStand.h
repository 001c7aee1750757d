#pragma once

#include "Engine.h"

#include <functional>

/// The stand that rises for a blood sample: the needle empties into a tube on it, and a blood machine comes to take
/// the tube away.
class BloodStand {
  public:
    /// From below the screen, on that layer. Then `isUp`.
    void rise(engine::Node* layer, const std::function<void()>& isUp);
    /// Where the needle empties, in that space.
    engine::Vec2 tubeMouthIn(const engine::Node* space) const;
    /// An arrow blinks at the tube.
    void showArrow();
    /// The tube fills, and the machine comes for it. Then `machineIsThere`.
    void fillTube(const std::function<void()>& machineIsThere);
    /// Null until it is called for.
    engine::Node* machine() const { return microscope; }
    void remove();

  private:
    engine::Sprite* stand = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* microscope = nullptr;
};

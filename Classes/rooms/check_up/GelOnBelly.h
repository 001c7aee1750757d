#pragma once

#include "Engine.h"

#include <array>
#include <functional>

/// The ultrasound gel on the patient's belly: a blob that one rub spreads, through two smears, into a film that stays
/// until it is wiped away. A hand shows the child how to rub.
class GelOnBelly {
  public:
    /// The blob, on the patient's picture.
    void squeezeOnto(engine::Node* patient);
    /// The hand that rubs, until the child does.
    void showRubbing(engine::Node* patient);
    bool wantsRubbing() const { return hand != nullptr; }
    /// The child's rub: the smears follow the blob, and the film ends it. Then `spread`.
    void rub(const std::function<void()>& spread);
    /// Only the film is left.
    void settle();
    void wipeAway();

  private:
    std::array<engine::Sprite*, 4> stages{};
    engine::Sprite* hand = nullptr;
};

#pragma once

#include "scene/Sprite.h"

/// The line and its hook. It swings like a pendulum until it is cast, runs out at that angle, and is reeled in again.
class FishingLine final : public engine::Node {
  public:
    enum class State { SwingingLeft, SwingingRight, Cast, Reeling };

    /// `pivot` is the tip of the rod. `speed` is in lengths of the line's picture a tick.
    FishingLine(engine::Vec2 pivot, float speed) : pivot(pivot), castSpeed(speed), speed(speed) {}

    bool init() override;
    /// One tick of whatever the line is doing.
    void advance();

    /// Does nothing unless the line is swinging.
    void cast();
    /// Whether the hook is out, empty, and touching that rectangle.
    bool canHook(const engine::Rect& box) const;
    /// Something has bitten; it is reeled in at that share of the cast's speed.
    void reelInCatch(float speedShare);

    bool isSwinging() const { return state == State::SwingingLeft || state == State::SwingingRight; }
    bool isReeling() const { return state == State::Reeling; }
    bool isCatching() const { return catching; }
    const engine::Sprite* getHook() const { return hook; }

  private:
    static constexpr float kRestingScale = 25;

    void swing(float degrees);
    void hangHook();

    engine::Vec2 pivot;
    float castSpeed;
    float speed;
    engine::Sprite* line = nullptr;
    engine::Sprite* hook = nullptr;

    State state = State::SwingingLeft;
    State swingBeforeCast = State::SwingingLeft;
    float angle = 0;
    float lineScale = kRestingScale;
    bool catching = false;
};

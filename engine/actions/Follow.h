#pragma once

#include "base/Geometry.h"
#include "scene/Action.h"

namespace engine {

/// A camera: it moves the world layer that runs it so that one node stays at a fixed point of the window,
/// without ever showing what lies outside the world's rectangle. It runs until it is stopped.
class Follow : public Action {
  public:
    /// `followed` must live as long as the action runs; usually it is a child of the world layer.
    /// `focus` is where in the window it is kept.
    void follow(const Node* followed, const Rect& world, Vec2 focus);

    /// Places the world layer. Called every tick.
    virtual void step(float seconds);

    std::optional<Ticks> advance(Ticks ticks) final;

  private:
    const Node* followed_ = nullptr;
    Rect world_;
    Vec2 focus_;
};

} // namespace engine

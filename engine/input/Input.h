#pragma once

#include "base/Current.h"
#include "scene/Events.h"
#include "scene/Node.h"

#include <map>
#include <vector>

namespace engine {

/// Hands the host's input to the nodes that listen for it: front to back, the overlay first.
///
/// A touch belongs to those who claim it until it ends. Nothing is delivered while the scene is changing, and a
/// touch that begins in a screen's first moments is offered to no one, so a double tap can never push, pop or pay
/// twice, nor reach through to the screen that the first tap opened.
class Input {
  public:
    /// While it is on, listeners get one reading each tick.
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }

    /// Whether `node` has claimed a finger that is still down.
    bool isHeldBy(const Node* node) const;

    // For the runtime.

    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void touchCancel(int id);
    void cancelAllTouches();
    /// Only the frontmost listener hears a key.
    void pressKey(Key key);
    void setAcceleration(const Acceleration& reading) { acceleration_ = reading; }
    void tick();

  private:
    struct Finger {
        Touch touch;
        std::vector<RefPtr<Node>> owners;
    };
    Finger* moveFinger(int id, Vec2 location);

    std::map<int, Finger> fingers_;
    Acceleration acceleration_;
    bool accelerometerEnabled_ = false;
};

inline Input& input() { return Current<Input>::get(); }

} // namespace engine

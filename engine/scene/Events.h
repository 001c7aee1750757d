#pragma once

#include "base/Geometry.h"

#include <span>

namespace engine {

/// One finger. Places are in window design units; `Node::toLocal` brings them into a node's space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

using Touches = std::span<const Touch>;

/// How a node takes part in touch handling.
enum class TouchMode {
    Off,
    /// One finger at a time; those behind the node are still offered a touch that it claims.
    Shared,
    /// One finger at a time; a touch that it claims is hidden from those behind.
    Swallow,
    /// Every touch that nobody swallowed, through the `onTouches...` handlers.
    AllAtOnce,
};

enum class Key { Back = 6, Menu = 18 };

/// In g. Tilting the device to the right makes x positive.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

} // namespace engine

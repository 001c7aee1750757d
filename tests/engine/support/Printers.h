/*
 * Writes the engine's geometry to a stream, so that a message can say "640x960 at (0, 0)"; the
 * operators live in the types' own namespace, where argument-dependent lookup finds them.
 */
#pragma once

#include "base/Geometry.h"
#include "rendering/Image.h"

#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, Size size) { return out << size.width << 'x' << size.height; }
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size() << " at " << rect.origin();
}
inline std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "pixels (" << box.left << ", " << box.bottom << ") to (" << box.right << ", " << box.top << ')';
}

} // namespace engine

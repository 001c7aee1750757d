/*
 * Works out lengths, box overlaps and affine maps for the geometry types. Boxes are built from
 * their low and high corners, and maps from their two axis columns and a shift.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Boxes apart give size zero rather than a negative one: spans 0 to 2 and 5 to 8 give low 5,
    // high 2, width 0.
    return {low, Size{std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
}

Rect Rect::unionWith(const Rect& other) const {
    const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
    const Vec2 high{std::max(right(), other.right()), std::max(top(), other.top())};
    return {low, Size{high.x - low.x, high.y - low.y}};
}

// Maps the two edges as vectors, whose negative parts move the low corner. A clockwise quarter
// turn of a 4 by 2 box at the origin gives edges (0, -4) and (2, 0), so the box starts at (0, -4)
// and measures 2 by 4.
Rect Affine::apply(const Rect& rect) const {
    const Vec2 origin = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            origin.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner shift goes through this whole map: doubling after a move by 3 shifts by 6.
    const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float det = a * d - b * c;
    if (det == 0) {
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

} // namespace engine

// Design units: the origin is at the bottom left, y points up, and positive angles turn clockwise.
#pragma once

#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return at(0.5F, 0.5F); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2{x, y}, Size{width, height}) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect unionWith(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one second.
    Affine operator*(const Affine& inner) const;
    /// A map that flattens space has no inverse; its stand-in sends every point far away, so nothing is hit.
    Affine inverse() const;
};

float toRadians(float degrees);

/// Anchor points by name.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
} // namespace anchor

} // namespace engine

#pragma once

#include <cstdint>

namespace engine {

/// A colour that multiplies a picture's own: white leaves it as drawn.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

/// The colour and opacity that something is drawn with.
struct Tint {
    Color color;
    std::uint8_t opacity = kOpaque;

    constexpr bool operator==(const Tint&) const = default;
    constexpr Tint operator*(Tint other) const {
        const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
        return {
            {mix(color.red, other.color.red), mix(color.green, other.color.green), mix(color.blue, other.color.blue)},
            mix(opacity, other.opacity)};
    }
};

} // namespace engine

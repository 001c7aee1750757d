// Break-out's three walls of bricks, from the top row down. A digit is a brick's colour class, and a dot a gap.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace break_out {

inline constexpr int kColumns = 12;
inline constexpr int kColorClasses = 5;

// clang-format off
inline constexpr std::array<std::string_view, 13> color0{
    "11........11",
    "122......221",
    "122333333221",
    "122344443221",
    "122345543221",
    "122..55..221",
    "122..55..221",
    "122345543221",
    "122345543221",
    "122345543221",
    "122......221",
    "122......221",
    "11........11",
};
inline constexpr std::array<std::string_view, 15> color1{
    "112222222211",
    "..11.44.11..",
    "....5555....",
    "...455554...",
    "..34.55.43..",
    "..34555543..",
    ".2345..5432.",
    ".2345555432.",
    ".2..5555..2.",
    ".2..5555..2.",
    "123455554321",
    "1234.55.4321",
    "1...5..5...1",
    "1.3.3333.3.1",
    "1.1.1111.1.1",
};
inline constexpr std::array<std::string_view, 16> color2{
    "11..1111..11",
    "53...11...35",
    "53..4444..35",
    "53..2.2...35",
    "53..2.2...35",
    "53.12.21..35",
    "53112.211135",
    "543431111145",
    "533313133335",
    "5.21...12..5",
    "5.21...12..5",
    "5.2.111.2..5",
    "5...222....5",
    "5...3.3....5",
    "5...3.3....5",
    "............",
};
// clang-format on

/// Which of a wall's cells hold a brick, row after row.
template <std::size_t Rows> constexpr auto bricksOf(const std::array<std::string_view, Rows>& colors) {
    std::array<bool, Rows * kColumns> cells{};
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell] = colors[cell / kColumns].at(cell % kColumns) != '.';
    }
    return cells;
}

inline constexpr auto brick0 = bricksOf(color0);
inline constexpr auto brick1 = bricksOf(color1);
inline constexpr auto brick2 = bricksOf(color2);

struct Level {
    std::span<const bool> bricks;
    std::span<const std::string_view> colors;

    constexpr int rows() const { return static_cast<int>(colors.size()); }
};

inline constexpr std::array<Level, 3> kLevels{{{brick0, color0}, {brick1, color1}, {brick2, color2}}};

constexpr bool isExistBrick(int level, int row, int column) {
    return kLevels.at(level).bricks[row * kColumns + column];
}

/// From 1 up, or 0 where there is no brick.
constexpr int colorClassOf(int level, int row, int column) {
    return isExistBrick(level, row, column) ? kLevels.at(level).colors[row][column] - '0' : 0;
}

} // namespace break_out

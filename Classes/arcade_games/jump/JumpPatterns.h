// The patterns that the jump game's platforms are laid out in, and which of them come at what height.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace jump_game {

// A pattern's rows, from the bottom up, with a space between them. Each # is a platform.
inline constexpr std::string_view matrix0 =
    "######## .####### ..###### ...##### ....#### .....### ......## .......# #....... ##...... ###..... "
    "####.... #####... ######..";
inline constexpr std::string_view matrix1 =
    "#### #### #### #### #### #### #### #### #### #### #### #### #### #### #### #### #### #### #### ####";
inline constexpr std::string_view matrix2 = "########## .########. ..######.. ...####... ....##....";
inline constexpr std::string_view matrix3 = "#.# .#. #.#";
inline constexpr std::string_view matrix4 =
    "##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##...";
inline constexpr std::string_view matrix5 =
    "...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...##";
inline constexpr std::string_view matrix6 = "...#... ..###.. .#####. ####### .#####. ..###.. ...#...";
inline constexpr std::string_view matrix7 = "# # # # # # # # # # # # # # # # # # # #";
inline constexpr std::string_view matrix8 = "# # # # # # # # # # # # # # # # # # # #";
inline constexpr std::string_view matrix9 = "#.. #.. #.. #.. #.. .#. .#. .#. .#. .#. ..# ..# ..# ..# ..#";
inline constexpr std::string_view matrix10 = "..# ..# ..# ..# ..# .#. .#. .#. .#. .#. #.. #.. #.. #.. #..";
inline constexpr std::string_view matrix11 = "#. .# #. .# #. .# #. .#";
inline constexpr std::string_view matrix12 = "#";
inline constexpr std::string_view matrix13 = "#..#";
inline constexpr std::string_view matrix14 = "...#... ..#.#.. .#...#. #.....#";
inline constexpr std::string_view matrix15 = ".##.... ....##. ..##... .....## ##.....";
inline constexpr std::string_view matrix16 = "##";
inline constexpr std::string_view matrix17 = "..# .#. #.. #.. #.. #.. .#. ..# .#. #.. #.. #.. #..";
inline constexpr std::string_view matrix18 = ".#.... .....# #..... ....#.";
inline constexpr std::string_view matrix19 =
    ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... ..# ..# ..# ..# ..# ..#";
inline constexpr std::string_view matrix20 =
    ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... #.. #.. #.. #.. #.. #..";

struct Pattern {
    std::string_view cells;
    int matrixWidth;     ///< The number of rows, despite the name.
    int matrixHeight;    ///< The number of columns, despite the name.
    int matrixDisX;      ///< The gap between columns.
    int matrixDisY;      ///< The gap between rows.
    float matrixDisOffX; ///< How far each row lies to the right of the one below, in tiles.
    int matrixRandomMax; ///< How far from the screen's edge it may start.
};

inline constexpr std::array<Pattern, 21> kPatterns{{
    {matrix0, 14, 8, 10, 10, 0, 90},    // Two wedges.
    {matrix1, 20, 4, 20, 25, 0, 340},   // A solid tower.
    {matrix2, 5, 10, 5, 200, 0, 4},     // A funnel.
    {matrix3, 3, 3, 50, 50, 0, 360},    // The five of a die.
    {matrix4, 13, 5, 5, 50, 0, 320},    // A zigzag.
    {matrix5, 13, 5, 5, 50, 0, 320},    // A zigzag, mirrored.
    {matrix6, 7, 7, 5, 5, 0, 190},      // A diamond.
    {matrix7, 20, 1, 0, 40, 0.5F, 10},  // Stairs to the right.
    {matrix8, 20, 1, 0, 40, -0.5F, 10}, // Stairs to the left.
    {matrix9, 15, 3, 200, 160, 0, 60},  // Three ladders, left to right.
    {matrix10, 15, 3, 200, 160, 0, 60}, // Three ladders, right to left.
    {matrix11, 8, 2, 300, 200, 0, 220}, // From side to side.
    {matrix12, 1, 1, 0, 0, 0, 580},     // One alone.
    {matrix13, 1, 4, 120, 0, 0, 40},    // Two far apart.
    {matrix14, 4, 7, 20, 200, 0, 100},  // A V.
    {matrix15, 5, 7, 35, 200, 0, 10},   // Scattered pairs.
    {matrix16, 1, 2, 350, 0, 0, 170},   // Two far apart, anywhere.
    {matrix17, 13, 3, 230, 200, 0, 0},  // Across, and up the left.
    {matrix18, 4, 6, 40, 200, 0, 30},   // Scattered singles.
    {matrix19, 24, 3, 225, 0, 0, 10},   // Poles, ending on the right.
    {matrix20, 24, 3, 225, 0, 0, 10},   // Poles, ending on the left.
}};

static_assert(std::ranges::all_of(kPatterns, [](const Pattern& pattern) {
    return std::ranges::count(pattern.cells, ' ') + 1 == pattern.matrixWidth &&
           std::ssize(pattern.cells) + 1 == std::ptrdiff_t{pattern.matrixWidth} * (pattern.matrixHeight + 1);
}));

/// Whether a platform stands in that cell of that pattern.
constexpr bool getMatrixInfo(int number, int row, int column) {
    const Pattern& pattern = kPatterns.at(number);
    return pattern.cells.at(row * (pattern.matrixHeight + 1) + column) == '#';
}

/// One of the patterns that the lowest stretch is made of.
int drawEasyPattern();
/// The number of a pattern to begin at that height. They get sparser on the way up.
int drawPattern(float height);
/// The gap to leave above a pattern that ends at that height.
int drawGap(float height);

} // namespace jump_game

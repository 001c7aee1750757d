#pragma once

#include "Engine.h"

#include <string>

/// The pixels of a picture as the game has it baked, at one and a half pixels a unit.
const engine::Image& pixelsOf(std::string picture);

/// The box of what the node's picture paints, in the window, over its rows from `fromTop` to `toTop`: fractions of
/// its height, counted down from its top. Transparent margins do not count.
engine::Rect paintedBox(const engine::Node& node, float fromTop = 0, float toTop = 1);

/// Whether the two boxes share more than an edge.
bool overlaps(const engine::Rect& one, const engine::Rect& other);

/// "x, y to right, top", for messages.
std::string describe(const engine::Rect& box);

#pragma once

#include "Engine.h"

#include <string>

/// The pixels of a picture as the game has it baked, at one and a half pixels a unit.
const engine::Image& pixelsOf(std::string picture);

/// The box of what the node's picture paints, in the window, over its rows from `fromTop` to `toTop`: fractions of
/// its height, counted down from its top. Transparent margins do not count.
engine::Rect paintedBox(const engine::Node& node, float fromTop = 0, float toTop = 1);

/// Whether the node's picture paints the window's point: a transparent margin does not.
bool paints(const engine::Node& node, engine::Vec2 point);

/// Whether the box, and a margin as wide as `margin` round it, lies on what the node's picture paints. The picture
/// must be convex, as a plate or a key is.
bool standsOn(const engine::Rect& box, const engine::Node& node, float margin);

/// Whether the two boxes share more than an edge.
bool overlaps(const engine::Rect& one, const engine::Rect& other);

/// "x, y to right, top", for messages.
std::string describe(const engine::Rect& box);

// Small things that the rooms and their viewers do alike.
#pragma once

#include "Engine.h"

/// A burst of stars that clears itself away.
void addSparkle(engine::Node* parent, engine::Vec2 position);

/// A marker or an arrow that blinks from dim to bright and back, for ever.
engine::Sprite* addBlinker(engine::Node* parent, const char* picture, engine::Vec2 position, engine::Vec2 anchor);

/// How a marker or an arrow that shows a tool its target blinks, from transparent and for ever.
engine::Action* promptBlink();

/// A picture uncovered from left to right in about a second, as a heart monitor draws its trace.
engine::Action* drawTrace(const std::string& picture);

/// Takes a node, if there is one, out of its parent and forgets it.
template <class T> void dismiss(T*& node) {
    if (node) {
        std::exchange(node, nullptr)->removeFromParent();
    }
}

// The shade and the panel that dialogs are built from.
#pragma once

#include "Engine.h"

/// How dark the scene behind a dialog gets.
inline constexpr int kShadeOpacity = 150;

/// A black sheet that darkens the window over `seconds`. It stops no touches; a pop layer does that.
engine::ColorLayer* addShade(engine::Node* parent, float seconds, int z = 0);

/// A panel that grows from `startScale` to its full size.
engine::Sprite* addGrowingPanel(engine::Node* parent, const engine::SpriteFrame& picture, engine::Vec2 position,
                                float startScale = 0.3F);

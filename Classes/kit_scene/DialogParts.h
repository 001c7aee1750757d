// The shade, the panel and the close button that dialogs are built from.
#pragma once

#include "Engine.h"
#include "kit_scene/PXPopLayer.h"

/// How dark the scene behind a dialog gets.
inline constexpr int kShadeOpacity = 150;

/// A black sheet that darkens the window over `seconds`. It stops no touches; a pop layer does that.
engine::ColorLayer* addShade(engine::Node* parent, float seconds, int z = 0);

/// A panel that grows from `startScale` to its full size.
engine::Sprite* addGrowingPanel(engine::Node* parent, const engine::SpriteFrame& picture, engine::Vec2 position,
                                float startScale = 0.3F);

/// The ground of a hospital dialog: it darkens the scene and swallows every touch beside the panel.
PXUI::PXPopLayer* addShadedBlocker(engine::Node* parent, int z = 0);

/// Where a close button sits on its panel's top right corner.
enum class CloseSpot { ByButtonSize, ByPanelSize };

/// The hospital dialogs' red cross.
void addCloseButton(engine::Node* panel, CloseSpot spot, engine::MenuCallback callback);

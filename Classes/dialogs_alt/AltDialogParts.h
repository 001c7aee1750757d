// What every dialog of the alternative set is made of: the shade, the panel, the click and the way out.
#pragma once

#include "kit_scene/DialogParts.h"

namespace alt_dialog {

inline constexpr float kShadeSeconds = 0.3F;
inline constexpr float kQuickShadeSeconds = 0.2F;

/// Swallows every touch that reaches it, and holds a black sheet that darkens the scene.
PXUI::PXPopLayer* addDimmingBlocker(engine::Node* dialog, float seconds = kShadeSeconds, int z = 0);

/// Shades the scene, and answers a panel that grows in a little below the middle of the window.
engine::Sprite* addShadedPanel(engine::Node* dialog, const char* picture);

/// The red cross of the coin dialogs and the pause menu.
void addCross(engine::Node* panel, engine::Vec2 position, engine::MenuCallback callback);

void playClick();

/// Clicks, and takes the dialog out of its scene.
void close(engine::Node* dialog);

} // namespace alt_dialog

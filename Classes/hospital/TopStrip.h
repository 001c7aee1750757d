#pragma once

#include "Engine.h"
#include "core/DesignSize.h"

/// The striped strip over the rooms, and the bar over the hall and the introductions.
inline constexpr const char* kAwning = "ui_ad.png";
inline constexpr const char* kTopBar = "dbar.png";

/// Hangs a picture from the top edge. It is drawn for the widest screen, and a narrower one shows its middle.
inline engine::Sprite* addAcrossTop(engine::Node* parent, const char* picture, int z = 0) {
    return engine::cutAcross(
        engine::addSprite(parent, picture, kSizeDevice.at(0.5F, 1), {.anchor = engine::anchor::kTop, .z = z}),
        kSizeDevice.width);
}

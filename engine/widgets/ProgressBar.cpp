/*
 * Draws the lowest part of a sprite's picture, in proportion to a percentage held between 0 and
 * 100.
 */
#include "widgets/ProgressBar.h"

#include "rendering/Renderer.h"

#include <algorithm>

namespace engine {

ProgressBar* ProgressBar::create(const SpriteFrame& picture) { return engine::create<ProgressBar>(picture); }

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0F, 100.0F); }

void ProgressBar::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    // A frame's rectangle is measured from the picture's top.
    const Rect& whole = frame().rect;
    // With a height of 200 at 25 percent, filled is 50 and the strip starts 150 below the frame's
    // top.
    const float filled = whole.height * percentage_ / 100;
    renderer.drawFrame({texture(), {whole.x, whole.y + whole.height - filled, whole.width, filled}}, toWorld, tint);
}

} // namespace engine

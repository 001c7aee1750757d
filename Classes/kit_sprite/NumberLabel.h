#pragma once

#include "kit_sprite/VXImageLabelSprite.h"

/// A number in the pictures `digits` + "0.png" to `digits` + "9.png", with its origin at half their height.
inline VXImageLabelSprite* numberLabel(int number, const std::string& digits, float space, GlyphAlignment alignment) {
    auto* label = VXImageLabelSprite::node();
    label->mapDigits(digits);
    label->setAnchorPoint(engine::anchor::kLeft);
    label->setTextWithSpace(std::to_string(number), space, GlyphSource::File, alignment);
    return label;
}

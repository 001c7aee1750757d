/*
 * Keeps the text asked for apart from the text on show, so that a running VXImageLabelSpriteFromTo
 * can write its numbers through displayString without changing the target.
 */
#include "kit_sprite/VXImageLabelSpriteFormated.h"

#include "kit_sprite/VXImageLabelSpriteFromTo.h"

#include <cstdlib>

namespace {

constexpr int kCountTag = 1;

long long toNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

} // namespace

VXImageLabelSpriteFormated* VXImageLabelSpriteFormated::create(VXImageLabelSpriteFileType fileType,
                                                               VXImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    auto* label = engine::create<VXImageLabelSpriteFormated>();
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

void VXImageLabelSpriteFormated::setText(const std::string& newText) {
    if (newText != targetText) {
        targetText = newText;
        displayString(newText);
    }
}

void VXImageLabelSpriteFormated::setText(const std::string& newText, float seconds) {
    if (seconds == 0 || newText == targetText) {
        setText(newText);
        return;
    }
    // Two counts would both write to the label, so the old one is stopped first. The new one
    // starts from the old target, not the number on show: a count from 0 to 100, cut short at 40,
    // goes on from 100. An empty target counts as 0.
    stopActionsWithTag(kCountTag);
    run(VXImageLabelSpriteFromTo::create(seconds, toNumber(targetText), toNumber(newText)))->setTag(kCountTag);
    targetText = newText;
}

void VXImageLabelSpriteFormated::displayString(const std::string& shownText) {
    // Asks the base class, because getText here answers the target.
    if (shownText != VXImageLabelSprite::getText()) {
        VXImageLabelSprite::setText(shownText);
    }
}

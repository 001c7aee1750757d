#pragma once

#include "kit_sprite/VXImageLabelSprite.h"

/// A digit label that can count its way to a new number.
class VXImageLabelSpriteFormated final : public VXImageLabelSprite {
  public:
    static VXImageLabelSpriteFormated* create(VXImageLabelSpriteFileType fileType,
                                              VXImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);
    /// Maps the digits, as `mapDigits` does, and answers the label.
    VXImageLabelSpriteFormated* withDigits(const std::string& prefix, int firstNumber = 0) {
        mapDigits(prefix, firstNumber);
        return this;
    }

    /// The text last asked for, which during a count is not yet the one shown.
    const std::string& getText() const override { return targetText; }
    /// Shows the text at once. A count that is running goes on writing its numbers.
    void setText(const std::string& newText) override;
    /// Counts from the number last asked for to this one.
    void setText(const std::string& newText, float seconds);
    /// Shows a text without making it the target.
    void displayString(const std::string& shownText);

    /// Kept for the owner; neither changes what is shown.
    unsigned getMaxLength() const { return maxLength; }
    void setMaxLength(unsigned value) { maxLength = value; }
    unsigned getRemainder() const { return remainder; }
    void setRemainder(unsigned value) { remainder = value; }

  private:
    std::string targetText;
    unsigned maxLength = 0;
    unsigned remainder = 0;
};

#pragma once

#include "kit_sprite/GlyphRow.h"

using MiniGameImageLabelSpriteFileType = GlyphSource;
using MiniGameImageLabelSpriteTextAlignment = GlyphAlignment;

/// A number drawn with one picture for each character. The row stands on the label's position.
class MiniGameImageLabelSprite final : public GlyphRow {
  public:
    static MiniGameImageLabelSprite* node() { return engine::create<MiniGameImageLabelSprite>(); }

    void setTextWithSpace(const std::string& text, float space, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment) {
        layOut(text, space, fileType, alignment, engine::anchor::kBottomLeft);
    }

    /// The usual case: picture files, side by side.
    void showNumber(int number, MiniGameImageLabelSpriteTextAlignment alignment = GlyphAlignment::Left) {
        setTextWithSpace(std::to_string(number), 0, GlyphSource::File, alignment);
    }
};

#pragma once

#include "kit_sprite/GlyphRow.h"

using VXImageLabelSpriteFileType = GlyphSource;
using VXImageLabelSpriteTextAlignment = GlyphAlignment;

/// A number drawn with one picture for each digit.
class VXImageLabelSprite : public GlyphRow {
  public:
    static VXImageLabelSprite* node() { return engine::create<VXImageLabelSprite>(); }

    virtual const std::string& getText() const { return text; }
    /// Shows the text with the stored space, file type and alignment.
    virtual void setText(const std::string& newText);
    /// Stores the space for later texts, but neither the file type nor the alignment.
    void setTextWithSpace(const std::string& newText, float newSpace, VXImageLabelSpriteFileType source = {},
                          VXImageLabelSpriteTextAlignment rowAlignment = {});

    int getImageLabelCount() const { return static_cast<int>(children().size()); }

    /// The anchor of each glyph of the next text. The node's own anchor is `setAnchor`.
    void setAnchorPoint(engine::Vec2 point) { glyphAnchor = point; }
    /// Colours the glyphs now shown; those of a later text have their own colours again.
    void setColor(engine::Color color) override;

    /// Extra distance between glyphs; a negative one overlaps them.
    float getSpace() const { return space; }
    void setSpace(float value) { space = value; }
    VXImageLabelSpriteFileType getFileType() const { return fileType; }
    void setFileType(VXImageLabelSpriteFileType value) { fileType = value; }
    VXImageLabelSpriteTextAlignment getAlignment() const { return alignment; }
    void setAlignment(VXImageLabelSpriteTextAlignment value) { alignment = value; }

  private:
    engine::Vec2 glyphAnchor;
    float space = 0;
    VXImageLabelSpriteFileType fileType{};
    VXImageLabelSpriteTextAlignment alignment{};
    std::string text;
};

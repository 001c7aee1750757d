/*
 * Keeps the text and its layout settings and leaves the drawing to GlyphRow, which makes new glyph
 * sprites for each text, so a changed setting shows from the next text on.
 */
#include "kit_sprite/VXImageLabelSprite.h"

using namespace engine;

void VXImageLabelSprite::setText(const std::string& newText) { setTextWithSpace(newText, space, fileType, alignment); }

void VXImageLabelSprite::setTextWithSpace(const std::string& newText, float newSpace, VXImageLabelSpriteFileType source,
                                          VXImageLabelSpriteTextAlignment rowAlignment) {
    text = newText;
    space = text.size() < 2 ? 0 : newSpace;
    layOut(text, newSpace, source, rowAlignment, glyphAnchor);
}

void VXImageLabelSprite::setColor(Color color) {
    for (Node* glyph : children()) {
        glyph->setColor(color);
    }
}

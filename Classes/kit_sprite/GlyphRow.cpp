/*
 * Turns a text into a row of child sprites, one for each character found in the table that
 * mapTextWithImageName and mapDigits fill, so the table must be filled before a text is laid out.
 */
#include "kit_sprite/GlyphRow.h"

#include "Engine.h"

using namespace engine;

void GlyphRow::mapDigits(const std::string& prefix, int firstNumber) {
    for (int digit = 0; digit <= 9; ++digit) {
        mapTextWithImageName(std::to_string(digit), prefix + std::to_string(firstNumber + digit) + ".png");
    }
}

void GlyphRow::layOut(const std::string& text, float space, GlyphSource source, GlyphAlignment alignment,
                      Vec2 glyphAnchor) {
    std::vector<SpriteFrame> glyphs;
    float total = 0;
    for (const char character : text) {
        if (const auto found = pictures.find({character}); found != pictures.end()) {
            const std::string& name = found->second;
            glyphs.push_back(source == GlyphSource::File ? SpriteFrame(name) : textures().frame(name));
            total += glyphs.back().rect.width + space;
        }
    }

    removeAllChildren();
    // The total counts one space for each glyph, the last one too: three glyphs 20 wide with a
    // space of -2 make 54, so a centred row starts at -27.
    const float overhang = alignment == GlyphAlignment::Centre ? total / 2 : total;
    const float start = alignment == GlyphAlignment::Left ? 0 : -overhang;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Each glyph steps by its own width, which is why the digits of one set share theirs.
        addSprite(this, glyphs[i], {start + i * (glyphs[i].rect.width + space), 0}, {.anchor = glyphAnchor});
    }
}

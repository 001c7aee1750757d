/*
 * Draws a line of text from a picture of ready-made characters. The constructor reads the font's
 * description line by line into a map of glyphs and loads the sheet; `setText` then copies the
 * glyphs it needs into `line_`, already moved to their places, so `draw` only has to turn the y
 * axis round. The font must be loaded before any text is set.
 */
#include "text/BitmapLabel.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "rendering/Renderer.h"
#include "rendering/TextureCache.h"
#include "storage/Files.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// The value of `key=value` on a line, without its quotes.
std::string field(const std::string& line, const std::string& key) {
    // The space in front makes the key match whole: "x" finds " x=10" but not " xoffset=2".
    const auto found = line.find(' ' + key + '=');
    if (found == std::string::npos) {
        return {};
    }
    const std::string rest = line.substr(found + key.size() + 2);
    // A quoted value may contain spaces, so it runs to the closing quote.
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

// A key that is absent or not a number gives 0.
int number(const std::string& line, const std::string& key) {
    const std::string text = field(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

BitmapLabel* BitmapLabel::create(const std::string& fontFile, const std::string& text) {
    auto* label = engine::create<BitmapLabel>(fontFile);
    label->setText(text);
    return label;
}

BitmapLabel::BitmapLabel(const std::string& fontFile) {
    setAnchor(anchor::kCentre);
    std::istringstream lines(files().read(fontFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto value = [&](const char* key) { return static_cast<float>(number(line, key)); };
        if (line.starts_with("common ")) {
            // Only the height is known yet; `setText` fills in the width and keeps this height.
            setSize({0, value("lineHeight")});
        } else if (line.starts_with("page ")) {
            // The sheet is named relative to the font's folder. Without a slash, `rfind` gives
            // `npos`, and adding 1 makes the folder empty.
            sheet_ = textures().get(fontFile.substr(0, fontFile.rfind('/') + 1) + field(line, "file"));
        } else if (line.starts_with("char ")) {
            font_[static_cast<char16_t>(number(line, "id"))] = {
                {value("x"), value("y"), value("width"), value("height")},
                {value("xoffset"), value("yoffset")},
                value("xadvance")};
        }
    }
    if (!sheet_ || font_.empty()) {
        reportProblem("Missing or broken font: " + fontFile);
    }
}

void BitmapLabel::setText(const std::string& text) {
    text_ = text;
    line_.clear();
    float pen = 0;
    for (const char16_t character : toUtf16(text)) {
        if (const auto glyph = font_.find(character); glyph != font_.end()) {
            // The glyph is a copy, so moving it by the pen leaves the font's own offset alone.
            line_.emplace_back(glyph->second).offset.x += pen;
            pen += glyph->second.advance;
        }
    }
    setSize({pen, height()});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    for (const Glyph& glyph : line_) {
        const Affine place{.tx = glyph.offset.x, .ty = height() - glyph.offset.y - glyph.rect.height};
        renderer.drawFrame({sheet_, glyph.rect}, toWorld * place, tint);
    }
}

} // namespace engine

/*
 * Renders a line of text with SDL_ttf into a white texture and draws that as one frame. `setText`
 * picks a font from a shared cache, falls back to another when a character is lacking, and renders
 * at once; `draw` only places the finished picture. Without a usable font the frame stays empty.
 */
#include "text/Label.h"

#include "base/Log.h"
#include "base/Singleton.h"
#include "base/Unicode.h"
#include "rendering/Renderer.h"
#include "storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr const char* kSystemFont = "fonts/system.ttf";
constexpr const char* kFallbackFont = "fonts/fallback.ttc"; // For scripts that the chosen font lacks.
// Text is rendered at twice its size in units and scaled back by half, so a font size of 12 opens
// the font at 24 pixels.
constexpr float kPixelsPerUnit = 2;

// Opened fonts, kept by file and pixel size until the end. The pointers handed out belong to this
// cache and must not be closed by callers.
class Fonts {
  public:
    Fonts() { TTF_Init(); }
    ~Fonts() {
        // Members are destroyed only after this body, and fonts have to be closed before
        // `TTF_Quit`.
        fonts_.clear();
        TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Null, and reported, when the file cannot be used.
    TTF_Font* get(const std::string& file, int pixels) {
        // A failed font stays in the map as null, so it is tried and reported just once for each
        // size.
        const auto [entry, isNew] = fonts_.try_emplace({file, pixels}, nullptr, TTF_CloseFont);
        if (isNew) {
            const auto path = files().find(file);
            entry->second.reset(path ? TTF_OpenFont(path->c_str(), pixels) : nullptr);
            if (!entry->second) {
                reportProblem((path ? "Broken font: " : "Missing font: ") + file);
            }
        }
        return entry->second.get();
    }

  private:
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts_;
};

Singleton<Fonts> fonts;

TTF_Font* chooseFont(const std::string& file, float fontSize, const std::string& text) {
    const auto pixels = static_cast<int>(fontSize * kPixelsPerUnit);
    TTF_Font* font = fonts.get()->get(file, pixels);
    const auto isProvided = [font](char16_t unit) { return TTF_GlyphIsProvided32(font, unit) != 0; };
    // A single lacking character moves the whole text to the fallback font. A null font is
    // returned as it is, before `isProvided` could be called with it.
    return !font || std::ranges::all_of(toUtf16(text), isProvided) ? font : fonts.get()->get(kFallbackFont, pixels);
}

SpriteFrame renderText(TTF_Font* font, const std::string& text) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr, SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    Image image{{surface->w, surface->h}};
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may exceed the width, while the pointer steps by 4-byte
        // pixels.
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            // Premultiplied white is the coverage, four times over.
            image.pixels.insert(image.pixels.end(), 4, static_cast<std::uint8_t>(row[x] >> surface->format->Ashift));
        }
    }
    return create<Texture>(std::move(image), Size{surface->w, surface->h} * (1 / kPixelsPerUnit));
}

} // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& /*family*/, float fontSize) {
    return createWithFontFile(text, kSystemFont, fontSize);
}

Label* Label::createWithFontFile(const std::string& text, const std::string& file, float fontSize) {
    auto* label = engine::create<Label>(file, fontSize);
    label->setText(text);
    return label;
}

Label::Label(std::string file, float fontSize) : file_(std::move(file)), fontSize_(fontSize) {
    setAnchor(anchor::kCentre);
}

void Label::setText(const std::string& text) {
    // Rendering is costly, so the same text again does nothing. A new label already has the empty
    // text and an empty frame to match.
    if (text == text_) {
        return;
    }
    text_ = text;
    rendered_ = renderText(chooseFont(file_, fontSize_, text), text);
    if (!boxed_) {
        setSize(rendered_.rect.size());
    }
}

// The text is not rendered anew, and is neither scaled nor cut to the box.
void Label::setBox(Size box) {
    boxed_ = true;
    setSize(box);
}

void Label::draw(Renderer& renderer, const Affine& toWorld, Tint tint) const {
    // A text 60 wide in a box of 100 starts at 20; one wider than its box gets a negative start
    // and sticks out evenly on both sides.
    const Affine place{.tx = (width() - rendered_.rect.width) / 2, .ty = height() - rendered_.rect.height};
    renderer.drawFrame(rendered_, toWorld * place, tint);
}

} // namespace engine

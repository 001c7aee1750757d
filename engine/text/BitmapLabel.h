#pragma once

#include "rendering/Texture.h"
#include "scene/Node.h"

#include <map>

namespace engine {

/// One line of text cut from a sheet of drawn characters, as a .fnt file describes (see art/kit/fonts.py).
class BitmapLabel final : public Node {
  public:
    static BitmapLabel* create(const std::string& fontFile, const std::string& text);
    explicit BitmapLabel(const std::string& fontFile);

    const std::string& text() const { return text_; }
    /// The label takes the text's size. A character that the font lacks is left out.
    void setText(const std::string& text);

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;

  private:
    struct Glyph {
        Rect rect;
        Vec2 offset; // From the pen, on the top of the line, to the glyph's top left corner; y points down.
        float advance = 0;
    };

    RefPtr<Texture> sheet_;
    std::map<char16_t, Glyph> font_;
    std::string text_;
    std::vector<Glyph> line_;
};

} // namespace engine

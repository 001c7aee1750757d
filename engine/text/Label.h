#pragma once

#include "rendering/Texture.h"
#include "scene/Node.h"

namespace engine {

/// One line of text in an outline font. It is white, so `setColor` gives it any colour.
class Label final : public Node {
  public:
    /// A system font is asked for by family. Every family is served by the one font that the application ships
    /// for the purpose, so text looks the same on every machine.
    static Label* createWithSystemFont(const std::string& text, const std::string& family, float fontSize);
    static Label* createWithFontFile(const std::string& text, const std::string& file, float fontSize);
    Label(std::string file, float fontSize);

    const std::string& text() const { return text_; }
    /// UTF-8. The label takes the text's size, unless it has a box.
    void setText(const std::string& text);
    /// Fixes the label's size. The text is centred across the box, and hangs from its top.
    void setBox(Size box);

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;

  private:
    std::string file_;
    float fontSize_;
    std::string text_;
    SpriteFrame rendered_;
    bool boxed_ = false;
};

} // namespace engine

#pragma once

#include "rendering/Texture.h"
#include "scene/Node.h"

namespace engine {

/// A node that shows a picture, or a part of one, and has its size. Its anchor starts at the centre.
/// Wherever a frame is asked for, a picture's name will do.
class Sprite : public Node {
  public:
    static Sprite* create(const SpriteFrame& frame = {});
    explicit Sprite(const SpriteFrame& frame = {});

    const SpriteFrame& frame() const { return frame_; }
    /// Shows another picture and takes its size.
    void setFrame(const SpriteFrame& frame);

    Texture* texture() const { return frame_.texture; }
    /// Shows another picture through the same rectangle, so the size stays.
    void setTexture(Texture* texture) { frame_.texture = texture; }
    /// Shows another part of the picture and takes its size. It may reach far beyond a repeating texture.
    void setTextureRect(const Rect& rect) { setFrame({frame_.texture, rect}); }

    std::string_view picture() const override;

  protected:
    void draw(Renderer& renderer, const Affine& toWorld, Tint tint) const override;

  private:
    SpriteFrame frame_;
};

} // namespace engine

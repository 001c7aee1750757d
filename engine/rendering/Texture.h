#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "rendering/Coverage.h"

#include <string>

namespace engine {

/// A picture. Its size is known at once, but its pixels are decoded only when it is first drawn, so game logic
/// runs without a graphics context and never waits for a decoder.
class Texture final : public Ref {
  public:
    /// A picture file. With an empty path it stands in for a missing one: it has a size and draws nothing.
    Texture(std::string name, std::string path, Size size);
    /// Pixels made by the program, such as a line of text.
    Texture(Image image, Size size);
    ~Texture() override;

    /// The name that the game asked for.
    const std::string& name() const { return name_; }
    /// In design units.
    Size size() const { return size_; }
    bool isFromFile() const { return !path_.empty(); }

    enum class Repeat { None, Across, Upwards };
    /// Lets a sprite's rectangle reach beyond the picture, which is then tiled.
    void setRepeat(Repeat repeat) { repeat_ = repeat; }
    Repeat repeat() const { return repeat_; }

    // For the renderer.

    bool isUploaded() const { return uploaded_; }
    /// The slow half of getting ready. Safe on a worker thread while the main thread waits.
    void decode();
    void upload();
    /// 0 for a picture that is missing or broken.
    unsigned handle() const { return handle_; }
    PixelSize pixelSize() const { return pixelSize_; }
    Coverage coverage() const;
    /// Mipmaps are made only for a picture that is ever drawn `shrunk`; most never are.
    void bind(bool shrunk);

  private:
    std::string name_;
    std::string path_;
    Size size_;
    std::optional<Image> image_; // Only between decoding and uploading.
    Repeat repeat_ = Repeat::None;
    PixelSize pixelSize_;
    Coverage coverage_;
    unsigned handle_ = 0;
    bool uploaded_ = false;
    bool hasMipmaps_ = false;
};

/// A rectangle of a picture, in design units from the picture's top left corner.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;

    SpriteFrame() = default;
    SpriteFrame(Texture* texture, const Rect& rect) : texture(texture), rect(rect) {}
    /// The whole of a texture, or of the picture with that name.
    SpriteFrame(Texture* texture) : SpriteFrame(texture, {Vec2{}, texture->size()}) {}
    SpriteFrame(const std::string& picture);
    SpriteFrame(const char* picture) : SpriteFrame(std::string(picture)) {}
};

} // namespace engine

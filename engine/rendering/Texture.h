#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "rendering/Coverage.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Decoders;
struct Decoding;

/// A picture. Its size is known at once, but its pixels are decoded only when it is first drawn, so game logic
/// runs without a graphics context and never waits for a decoder.
class Texture final : public Ref {
  public:
    /// One density of a picture.
    struct File {
        std::string path;
        PixelSize pixels;
    };
    /// A picture baked in `files`, least dense first. With none it stands in for a missing one: it has a size and
    /// draws nothing.
    Texture(std::string name, std::vector<File> files, Size size);
    /// Pixels made by the program, such as a line of text.
    Texture(Image image, Size size);
    ~Texture() override;

    /// The name that the game asked for.
    const std::string& name() const { return name_; }
    /// In design units.
    Size size() const { return size_; }
    bool isFromFile() const { return !path_.empty(); }
    /// Before it is decoded: takes the least dense file that shows this many pixels a design unit, or the densest.
    void choose(float pixelsPerUnit);

    enum class Repeat { None, Across, Upwards };
    /// Lets a sprite's rectangle reach beyond the picture, which is then tiled.
    void setRepeat(Repeat repeat) { repeat_ = repeat; }
    Repeat repeat() const { return repeat_; }

    // For the renderer.

    bool isUploaded() const { return uploaded_; }
    /// The slow half of getting ready, on one of `decoders`, unless it has begun. With mipmaps, it is ready to be
    /// drawn `shrunk` as soon as it is uploaded.
    void startDecoding(Decoders& decoders, bool withMipmaps);
    bool isDecoded(Decoders& decoders) const;
    /// Whether its decoding or uploading has begun and is not over.
    bool isDecoding() const { return !uploaded_ && (decoding_ || handle_ != 0); }
    /// Waits for the decoding, which it begins if need be, and hands the pixels to the driver.
    void upload(Decoders& decoders);
    /// A picture made by the program needs no decoders.
    void upload();
    /// Uploads about so many pixels more, at least a row, and answers how many it did. It waits for the decoding.
    long uploadPart(Decoders& decoders, long pixels);
    /// For a picture that was uploaded without mipmaps and is now drawn shrunk: has them made on one of `decoders`,
    /// and uploads them once they are. Until then it is drawn without.
    void addMipmaps(Decoders& decoders);
    /// 0 for a picture that is missing or broken.
    unsigned handle() const { return handle_; }
    /// Known before it is decoded. Nothing for a picture that is missing or broken.
    PixelSize pixelSize() const { return pixelSize_; }
    Coverage coverage() const;
    /// Mipmaps are made only for a picture that is ever drawn `shrunk`; most never are.
    void bind(bool shrunk);

  private:
    /// Answers false when there is nothing more to upload.
    bool takeDecoded(Decoders& decoders);
    void uploadMipmaps(const std::vector<Image>& mipmaps);

    std::string name_;
    std::vector<File> files_;
    std::string path_;
    Size size_;
    std::optional<Image> image_;         // Only between being made and uploaded.
    std::shared_ptr<Decoding> decoding_; // Only between decoding and uploading.
    std::vector<Image> mipmaps_;         // Only while being uploaded.
    int rowsUploaded_ = 0;
    Repeat repeat_ = Repeat::None;
    PixelSize pixelSize_;
    Coverage coverage_;
    unsigned handle_ = 0;
    bool uploaded_ = false;
    bool hasMipmaps_ = false;
    bool mipmapsAsked_ = false;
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

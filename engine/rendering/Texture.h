#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "rendering/DecodedPicture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Decoders;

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
    /// Pixels made by the program, such as a line of text. Without pixels, a picture to draw on.
    Texture(Image image, Size size);
    ~Texture() override;

    /// The name that the game asked for.
    const std::string& name() const { return name_; }
    /// In design units.
    Size size() const { return size_; }
    bool isFromFile() const { return !files_.empty(); }

    enum class Repeat { None, Across, Upwards };
    /// Lets a sprite's rectangle reach beyond the picture, which is then tiled.
    void setRepeat(Repeat repeat) { repeat_ = repeat; }
    Repeat repeat() const { return repeat_; }

    // For the renderer, which moves each texture through these states, in this order, one step at a time.

    enum class State {
        /// Only its size is known.
        Sized,
        /// Its file is with the decoders.
        Decoding,
        /// Its pixels are in memory.
        Decoded,
        /// Some of its rows are on the GPU.
        Uploading,
        /// Ready to be drawn.
        OnGpu,
        /// Missing or broken: it draws nothing.
        Missing,
    };
    State state() const { return state_; }
    /// The pixels of the file that it would be decoded in, shown at this many pixels a design unit: the least dense
    /// that is not enlarged, or the densest. Once it is decoding, those of its file.
    PixelSize pixelsFor(float pixelsPerUnit) const;
    /// Sized: takes the file for this many pixels a design unit, and hands it to `decoders`. With mipmaps, it is
    /// ready to be drawn shrunk as soon as it is on the GPU. A picture made by the program is decoded at once.
    void startDecoding(Decoders& decoders, float pixelsPerUnit, bool withMipmaps);
    /// Decoding: takes its pixels, if `decoders` are done with them. Answers whether it is decoded, or further on.
    bool takeDecoded(Decoders& decoders);
    /// Decoded or uploading: uploads about so many pixels more, at least a row, and answers how many it did.
    long uploadRows(long pixels);
    /// From any state: waits for its decoding, which it begins if need be, and uploads what is left.
    void upload(Decoders& decoders);
    /// On the GPU from a file, without mipmaps, and now drawn shrunk: has them made on one of `decoders`, and
    /// uploads them once they are. Until then it is drawn without.
    void addMipmaps(Decoders& decoders);
    /// 0 until it is uploading, and for a picture that is missing or broken.
    unsigned handle() const { return handle_; }
    /// Changes whenever what it draws does, and is never the same for two textures, so that a frame can tell
    /// whether it shows what the last one showed.
    std::uint64_t version() const { return version_; }
    /// Known before it is decoded: at first that of its densest file. Nothing for a picture that is missing or
    /// broken.
    PixelSize pixelSize() const { return pixelSize_; }
    Coverage coverage() const;
    /// Mipmaps are made only for a picture that is ever drawn `shrunk`; most never are.
    void bind(bool shrunk);

  private:
    /// Whether its mipmaps are on the GPU, which matters only once it is.
    enum class Mipmaps { None, Making, Made, Unavailable };

    /// The one place where its state changes. What the state it leaves held goes with it.
    void become(State next);
    void takePicture(std::optional<DecodedPicture> picture);
    void uploadMipmaps(const std::vector<Image>& mipmaps);
    void setMipmaps(Mipmaps mipmaps);
    const File& fileFor(float pixelsPerUnit) const;

    std::string name_;
    std::vector<File> files_;
    Size size_;
    Repeat repeat_ = Repeat::None;
    State state_ = State::Sized;
    std::string path_;                      // From Decoding on: the file it is decoded from.
    PixelSize pixelSize_;                   // That of its file, once it is decoding.
    std::optional<Image> made_;             // Sized: pixels made by the program.
    std::weak_ptr<Decoders> decoders_;      // Decoding, or making mipmaps: who holds `ticket_`.
    std::uint64_t ticket_ = 0;              // Decoding, or making mipmaps.
    std::optional<DecodedPicture> picture_; // Decoded and Uploading.
    int rowsUploaded_ = 0;                  // Uploading.
    unsigned handle_ = 0;                   // From Uploading on.
    Mipmaps mipmaps_ = Mipmaps::None;       // OnGpu.
    std::uint64_t version_ = 0;
    Coverage coverage_;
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

#pragma once

#include "rendering/DrawList.h"

#include <functional>
#include <memory>

namespace engine {

class Decoders;

/// The sprite batcher. Nodes hand it triangles in window design units; it sends them to OpenGL ES in as few calls
/// as their order allows. Everything is drawn with premultiplied alpha.
class Renderer {
  public:
    using Corner = engine::Corner;

    /// Needs a current graphics context for as long as it lives.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // For nodes. Without a texture, the shape is filled with the tint.

    /// Draws `frame` with its bottom left corner at the origin of `toWorld`.
    void drawFrame(const SpriteFrame& frame, const Affine& toWorld, Tint tint);
    /// `uv` begins at the rectangle's bottom left corner, so an upright picture has a negative height there.
    void drawRect(Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Tint tint);
    /// Three corners to a triangle.
    void drawTriangles(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint);

    /// Nothing is drawn outside this rectangle of the window.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    // Passes. Each draws whatever `paint` hands in.

    using Paint = std::function<void()>;

    /// Sets the design area, and the size in pixels of the window that shows it. A window that `keepsItsPixels`
    /// still holds the last frame drawn on it when the next one is drawn.
    void setArea(Size design, PixelSize window, bool keepsItsPixels = false);
    /// What became of a frame for the window. Unless it was drawn, the window still shows the last one drawn.
    enum class Frame { Drawn, Held, Unchanged };
    /// A frame that `mayHold` is held while it brings many pictures that are still being decoded: it draws nothing,
    /// and the pictures are uploaded a few at a time over the next frames. The first frame, and a frame after many
    /// held ones, is drawn whole. A frame that `maySkip` is not drawn when it would draw just what the last frame
    /// drawn did, and otherwise it is drawn only where it differs from the last: on the window itself, if that keeps
    /// its pixels, or else on a frame kept between frames, which is then copied to the window whole.
    Frame renderToWindow(const Paint& paint, bool mayHold = false, bool maySkip = false);
    /// The pixels of the window that the last frame drawn on it may have changed, in a few boxes: all of them,
    /// unless the window keeps its pixels. Outside them it shows what the frame before did.
    const std::vector<PixelBox>& changedArea() const { return changed_; }
    /// The next frame for the window is drawn whole, even if it is unchanged: for a window whose pixels were lost.
    void forgetLastFrame();
    /// The texture is upside down, as OpenGL leaves it: draw it with the uv (0, 0, 1, 1).
    Texture* renderToTexture(const Paint& paint);
    /// What is not painted stays transparent.
    Image renderToImage(PixelSize size, const Paint& paint);
    Image readWindow() const;
    /// Waits until everything has been drawn.
    void finish() const;
    bool hasExtension(std::string_view name) const;
    /// The calls that the last pass made.
    int drawCalls() const { return static_cast<int>(list_.batches().size()); }
    /// The pixels that the last pass filled, with and without blending.
    const DrawList::Filled& filled() const { return list_.filled(); }

  private:
    enum class Backdrop { Transparent, Black };
    /// All that decides the pixels of a frame: its shapes as they were added, before they were cut into pieces.
    struct Fingerprint {
        PixelSize surface;
        std::vector<DrawList::Shape> shapes;
        std::vector<Corner> corners;
        std::vector<std::uint64_t> versions; // Of each shape's texture, or 0.

        bool operator==(const Fingerprint&) const;
    };

    void add(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint, bool upright);
    /// Keeps in `last` what it drew. Given `maySkip`, it draws nothing when that would be the same again.
    Frame renderPass(PixelSize surface, const Rect& viewport, Backdrop backdrop, const Paint& paint, bool mayHold,
                     Fingerprint* last = nullptr, bool maySkip = false);
    /// Into storage that is kept, so that a frame allocates nothing for it.
    void takeFingerprint(Fingerprint& print, PixelSize surface) const;
    bool load(const std::vector<DrawList::NewTexture>& textures, bool mayHold);
    Texture* renderOffscreen(PixelSize size, const Paint& paint, Image* readBack);
    /// The pixels where what `list_` draws may differ from what `kept_` holds.
    std::vector<PixelBox> changedPixels(const Fingerprint& now) const;
    /// Draws the list only inside `boxes`: on the window, or into the kept frame, which is then copied to the window.
    void drawKept(PixelSize surface, const std::vector<PixelBox>& boxes);
    void submit(const DrawList::Batch& batch, PixelSize surface, const PixelBox& within) const;

    DrawList list_;
    Affine toPixels_;
    Size design_;
    PixelSize window_;
    Rect clip_;
    float globalZOrder_ = 0;
    unsigned pictureProgram_;
    unsigned fillProgram_;
    unsigned vertexBuffer_ = 0;
    std::shared_ptr<Decoders> decoders_; // Shared only so that a texture can tell whether they are still there.
    bool windowKeepsPixels_ = false;
    Fingerprint lastFrame_; // For the window.
    Fingerprint kept_;      // What the kept frame holds: the window, if it keeps its pixels.
    Fingerprint now_;
    std::vector<PixelBox> changed_;
    unsigned keptTexture_ = 0;
    unsigned keptFramebuffer_ = 0;
    PixelSize keptSize_;
    int heldFrames_ = 0;
    bool hasDrawnWindow_ = false;
};

/// Where in a window the design area is shown: as large as fits, centred, with its aspect kept.
Rect fitInside(Size design, Size window);

} // namespace engine

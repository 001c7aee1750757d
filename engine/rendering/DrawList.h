#pragma once

#include "base/Color.h"
#include "rendering/Texture.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

/// A corner of a triangle. In `uv`, (0, 0) is the picture's top left and (1, 1) its bottom right.
struct Corner {
    Vec2 position;
    Vec2 uv;

    bool operator==(const Corner&) const = default;
};

/// What one pass draws, in pixels, and its way into batches for the graphics driver.
///
/// Filling pixels is what a frame costs, so an upright picture is cut down to what can be seen of it: its transparent
/// margin goes, and so does whatever lies behind the opaque middle of a later one. That middle needs no blending.
class DrawList {
  public:
    /// How a shape is drawn. Without a texture it is filled with the tint.
    struct Style {
        Texture* texture = nullptr;
        Tint tint;
        Rect clip;
        float globalZOrder = 0;

        bool operator==(const Style&) const = default;
    };
    struct Vertex {
        Corner corner;
        std::array<std::uint8_t, 4> color;

        bool operator==(const Vertex&) const = default;
    };
    /// What the driver must be set to for a run of vertices.
    struct State {
        Texture* texture = nullptr;
        Rect clip;
        bool blended = true;
        /// Drawn at under half its size, where it would shimmer without mipmaps.
        bool shrunk = false;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int first = 0;
        int count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// A shape as it was added, and what `build` made of the shades above it. What it does to the pixels below it
    /// depends on this, its corners and its texture's pixels alone, however it is cut into pieces.
    struct Shape {
        Style style;
        std::size_t first;
        std::size_t count;
        bool upright;
        /// What the shades above it leave of its colour.
        float darkness = 1;
        /// A shade that is drawn as the darkness of what it covers.
        bool folded = false;
    };

    void clear();
    /// Three corners to a triangle, placed by `toPixels`. An upright shape is the six corners of one rectangle with
    /// level and plumb sides, from one corner to the opposite.
    void add(const Style& style, const Affine& toPixels, std::span<const Corner> corners, bool upright);

    /// A texture that is not on the GPU yet, and how it is shown.
    struct NewTexture {
        Texture* texture;
        /// The most pixels of the window that a design unit of it covers: the density to decode it in.
        float pixelsPerUnit;
        /// Whether any shape draws it `shrunk`, in that density.
        bool shrunk;
    };
    /// Each texture that is not on the GPU yet, once, shown at least at `leastPixelsPerUnit`, the window's, so that a
    /// picture that grows into place is sharp when it gets there.
    std::vector<NewTexture> texturesToUpload(float leastPixelsPerUnit) const;
    /// Fills `vertices` and `batches`. Every texture must have been uploaded.
    ///
    /// Given the whole surface, which nothing will see through, a translucent black shade over all of it is not
    /// blended over what lies below: that is darkened as it is drawn, to the same pixels.
    void build(std::optional<Rect> opaqueSurface = std::nullopt);

    /// Back to front, once built. Each pixel comes out of the shapes that cover it, in this order.
    const std::vector<Shape>& shapes() const { return shapes_; }
    /// Of every shape, in pixels, where its `first` and `count` say.
    const std::vector<Corner>& corners() const { return corners_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// Pixels that the batches fill, with and without blending.
    struct Filled {
        double blended = 0;
        double opaque = 0;
    };
    const Filled& filled() const { return filled_; }
    /// Whether opaque pictures hide all of this area, so that it needs no clearing.
    bool covers(const Rect& area) const;

  private:
    /// A shape to draw whole, or one rectangle of an upright shape.
    struct Piece {
        const Shape* shape;
        Rect area;
        bool blended;
    };

    Affine uvToPixels(const Shape& shape) const;
    /// How many pixels of the window a design unit of its picture covers.
    float shownPixelsPerUnit(const Shape& shape) const;
    bool isShrunk(const Shape& shape) const;
    /// Whether the shape draws a picture of this size at under half its size.
    bool isShrunk(const Shape& shape, PixelSize picture) const;
    bool isShade(const Shape& shape, const Rect& surface) const;
    void foldShades(const Rect& surface);
    std::vector<Rect> unhiddenParts(const Rect& area) const;
    void cutIntoPieces(const Shape& shape);
    void emit(const Piece& piece);

    std::vector<Corner> corners_;
    std::vector<Shape> shapes_;
    std::vector<Piece> pieces_; // Front to back.
    std::vector<Rect> hidden_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Filled filled_;
};

/// The two triangles of a rectangle. `uv` begins at its bottom left corner.
std::array<Corner, 6> cornersOf(const Rect& rect, const Rect& uv);

} // namespace engine

/*
 * Turns a pass's shapes into vertices and batches, leaving out pixels that later opaque pictures
 * hide. `add` stores corners in pixels, `texturesToUpload` reports what the textures need, and
 * `build` then sorts the shapes and walks them front to back, gathering solid areas in `hidden_`
 * and visible rectangles in `pieces_`. `emit` takes those pieces in reverse, so that painting runs
 * back to front. `build` appends to what is there, so `clear` has to come before the next pass.
 */
#include "rendering/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFilterReach = 3;         // In pixels: how far a mipmap may smear an edge.
constexpr float kLeastWorthHiding = 6000; // In square pixels: below this, the cutting costs more than it saves.

Rect between(float left, float bottom, float right, float top) { return {left, bottom, right - left, top - bottom}; }

// An empty rectangle stays empty, so a margin cannot make something out of nothing. A negative
// `by` shrinks.
Rect grown(const Rect& rect, float by) {
    return rect.isEmpty() ? Rect{} : between(rect.x - by, rect.y - by, rect.right() + by, rect.top() + by);
}

/// The pixels that a rectangle fills. All cuts run between pixels, so pieces meet without a crack.
Rect snapped(const Rect& rect) {
    return between(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.top()));
}

/// Appends what is left of `rect` around `hole`.
void subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& rest) {
    const Rect cut = rect.intersection(hole);
    if (cut.isEmpty()) {
        rest.push_back(rect);
        return;
    }
    // The strips below and above take the full width, and those at the left and right just the
    // height of the cut, so none overlap. A hole over x 2 to 6 and y 3 to 8 in a 10 by 10 square
    // leaves areas of 30, 20, 10 and 20: the 80 that remain.
    for (const Rect& side :
         {between(rect.x, rect.y, rect.right(), cut.y), between(rect.x, cut.top(), rect.right(), rect.top()),
          between(rect.x, cut.y, cut.x, cut.top()), between(cut.right(), cut.y, rect.right(), cut.top())}) {
        if (!side.isEmpty()) {
            rest.push_back(side);
        }
    }
}

// Twice a triangle's area, whichever way round its corners run. The factor cancels out where two
// of these are compared or divided.
float doubleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

} // namespace

std::array<Corner, 6> cornersOf(const Rect& rect, const Rect& uv) {
    const Corner bottomLeft{{rect.x, rect.y}, {uv.x, uv.y}};
    const Corner bottomRight{{rect.right(), rect.y}, {uv.right(), uv.y}};
    const Corner topLeft{{rect.x, rect.top()}, {uv.x, uv.top()}};
    const Corner topRight{{rect.right(), rect.top()}, {uv.right(), uv.top()}};
    // The first and last corners are opposite ones, which `uvToPixels` and `cutIntoPieces` rely on
    // to recover the rectangle.
    return {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
}

void DrawList::clear() {
    corners_.clear();
    shapes_.clear();
    pieces_.clear();
    hidden_.clear();
    vertices_.clear();
    batches_.clear();
    filled_ = {};
}

void DrawList::add(const Style& style, const Affine& toPixels, std::span<const Corner> corners, bool upright) {
    if (corners.size() >= 3) {
        // The shape refers to its corners by index, since `corners_` may move as it grows. The
        // index is taken before they are appended.
        shapes_.push_back({style, corners_.size(), corners.size(), upright});
        for (const Corner& corner : corners) {
            corners_.push_back({toPixels.apply(corner.position), corner.uv});
        }
    }
}

std::vector<DrawList::NewTexture> DrawList::texturesToUpload(float leastPixelsPerUnit) const {
    std::vector<NewTexture> found;
    for (const Shape& shape : shapes_) {
        Texture* texture = shape.style.texture;
        if (!texture || texture->state() == Texture::State::OnGpu || texture->state() == Texture::State::Missing) {
            continue;
        }
        const auto known = std::ranges::find(found, texture, &NewTexture::texture);
        if (known == found.end()) {
            found.push_back({texture, std::max(leastPixelsPerUnit, shownPixelsPerUnit(shape)), false});
        } else {
            known->pixelsPerUnit = std::max(known->pixelsPerUnit, shownPixelsPerUnit(shape));
        }
    }
    // A second pass, because the density that decides the picture's size is final only once all
    // shapes have been seen.
    for (NewTexture& wanted : found) {
        const PixelSize picture = wanted.texture->pixelsFor(wanted.pixelsPerUnit);
        wanted.shrunk = std::ranges::any_of(shapes_, [&](const Shape& shape) {
            return shape.style.texture == wanted.texture && isShrunk(shape, picture);
        });
    }
    return found;
}

void DrawList::build(std::optional<Rect> opaqueSurface) {
    // Stable, so shapes of equal order keep the order in which they were added. Both the folding
    // and the cutting below depend on this order.
    std::ranges::stable_sort(shapes_, {}, [](const Shape& shape) { return shape.style.globalZOrder; });
    if (opaqueSurface) {
        foldShades(*opaqueSurface);
    }
    // Front to back, so that `hidden_` already holds the solid areas in front of a shape when it
    // is cut. Pieces point into `shapes_`, which must not grow or be sorted again until they are
    // emitted.
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        if (shape->style.texture && shape->style.texture->handle() == 0) {
            continue; // A picture that is missing.
        }
        if (shape->folded) {
            continue;
        }
        if (shape->upright) {
            cutIntoPieces(*shape);
        } else {
            // A shape that is not upright is drawn whole and blended, and hides nothing behind it.
            pieces_.push_back({&*shape, {}, true});
        }
    }
    std::for_each(pieces_.rbegin(), pieces_.rend(), [this](const Piece& piece) { emit(piece); });
}

// Reads `hidden_`, so it answers for the pass only after `build`.
bool DrawList::covers(const Rect& area) const { return unhiddenParts(area).empty(); }

bool DrawList::isShade(const Shape& shape, const Rect& surface) const {
    const Style& style = shape.style;
    if (style.texture || !shape.upright || style.tint.opacity == kOpaque || style.tint.color != Color{0, 0, 0}) {
        return false;
    }
    const Vec2 from = corners_[shape.first].position;
    const Vec2 to = corners_[shape.first + shape.count - 1].position;
    const Rect whole =
        between(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));
    const Rect drawn = whole.intersection(style.clip);
    // The shade must reach over the whole surface even after clipping, as folding darkens
    // everything below it alike.
    return drawn.intersection(surface) == surface;
}

// Walks from the front, so each shape receives the product of the shades above it alone. With two
// shades of half opacity, a shape between them keeps 0.5 of its colour, and one below both keeps
// 0.25.
void DrawList::foldShades(const Rect& surface) {
    float darkness = 1;
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        if (isShade(*shape, surface)) {
            darkness *= 1 - static_cast<float>(shape->style.tint.opacity) / kOpaque;
            shape->folded = true;
        } else {
            shape->darkness = darkness;
        }
    }
}

// Found from two opposite corners, so it holds for upright shapes whose `uv` differs between them
// on both axes. Corners at x 100 and 300 with `uv` 0 and 1 give a scale of 200 and an offset of
// 100. A mirrored picture gives a negative scale.
Affine DrawList::uvToPixels(const Shape& shape) const {
    const Corner& from = corners_[shape.first];
    const Corner& to = corners_[shape.first + shape.count - 1];
    const Vec2 scale{(to.position.x - from.position.x) / (to.uv.x - from.uv.x),
                     (to.position.y - from.position.y) / (to.uv.y - from.uv.y)};
    return {scale.x, 0, 0, scale.y, from.position.x - scale.x * from.uv.x, from.position.y - scale.y * from.uv.y};
}

// The root of an area ratio, taken from the first triangle. A picture of 100 by 100 units shown
// whole over 200 by 200 pixels gives the root of 40000 / 10000, which is 2. A triangle without
// area in `uv` gives 0.
float DrawList::shownPixelsPerUnit(const Shape& shape) const {
    const Corner* corner = &corners_[shape.first];
    const Size size = shape.style.texture->size();
    const float units = doubleArea(corner[0].uv, corner[1].uv, corner[2].uv) * size.width * size.height;
    return units > 0 ? std::sqrt(doubleArea(corner[0].position, corner[1].position, corner[2].position) / units) : 0;
}

bool DrawList::isShrunk(const Shape& shape) const {
    return shape.style.texture && isShrunk(shape, shape.style.texture->pixelSize());
}

bool DrawList::isShrunk(const Shape& shape, PixelSize picture) const {
    const Corner* corner = &corners_[shape.first];
    // Half size means a ratio of 4 between the areas, and the slightly higher limit keeps exactly
    // half from counting. A 200 by 200 picture over 100 by 100 pixels is not shrunk, but over 90
    // by 90, at about 4.9, it is.
    return doubleArea(corner[0].uv, corner[1].uv, corner[2].uv) * static_cast<float>(picture.width * picture.height) >
           4.1F * doubleArea(corner[0].position, corner[1].position, corner[2].position);
}

std::vector<Rect> DrawList::unhiddenParts(const Rect& area) const {
    std::vector<Rect> parts{area};
    std::vector<Rect> rest;
    // Each hole cuts what the holes before it left, so the parts never overlap and no pixel is
    // drawn twice for one shape.
    for (const Rect& hole : hidden_) {
        for (const Rect& part : parts) {
            subtract(part, hole, rest);
        }
        parts.swap(rest);
        rest.clear();
    }
    return parts;
}

void DrawList::cutIntoPieces(const Shape& shape) {
    const Style& style = shape.style;
    const Vec2 from = corners_[shape.first].position;
    const Vec2 to = corners_[shape.first + shape.count - 1].position;
    const Rect whole =
        between(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));

    Rect drawn = snapped(whole.intersection(style.clip));
    // A translucent tint lets what is behind show through everywhere, so nothing is solid.
    Rect solid = style.tint.opacity == kOpaque ? drawn : Rect{};
    if (style.texture) {
        const Coverage coverage = style.texture->coverage();
        const auto inPixels = [&, map = uvToPixels(shape)](const Rect& part, float margin) {
            return part == Coverage::kEverywhere ? drawn : snapped(grown(map.apply(part), margin).intersection(drawn));
        };
        // Filtering mixes pixels across an edge, so the solid part is drawn in and the drawn part
        // pushed out. `inPixels` sees `drawn` by reference, so `solid` is measured first, against
        // the whole clipped rectangle.
        solid = solid.intersection(inPixels(coverage.solid, -kFilterReach));
        drawn = inPixels(coverage.drawn, kFilterReach);
    }
    if (drawn.isEmpty()) {
        return;
    }
    // 100 by 60 pixels is just enough. A smaller solid part is blended along with the rest of the
    // shape.
    const bool hides = solid.width * solid.height >= kLeastWorthHiding;

    if (hides) {
        for (const Rect& part : unhiddenParts(solid)) {
            pieces_.push_back({&shape, part, false});
        }
        // Added after the solid part's own pieces, which it would otherwise hide, and before the
        // blended ones, so that these cover only the margin around it.
        hidden_.push_back(solid);
    }
    for (const Rect& part : unhiddenParts(drawn)) {
        pieces_.push_back({&shape, part, true});
    }
}

void DrawList::emit(const Piece& piece) {
    const Shape& shape = *piece.shape;
    const State state{shape.style.texture, shape.style.clip, piece.blended, isShrunk(shape)};
    // Only the last batch can be extended: joining an earlier one would change the order of
    // painting.
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<int>(vertices_.size())});
    }

    const std::uint8_t alpha = shape.style.tint.opacity;
    // Opacity and darkness both scale the colour, in keeping with pixels that `Image` has
    // multiplied by their alpha. The vertex keeps the undarkened alpha, so a shaded shape still
    // covers what is below it just as much.
    const auto shaded = static_cast<std::uint8_t>(std::lround(alpha * shape.darkness));
    const Color color = (shape.style.tint * Tint{{shaded, shaded, shaded}}).color;
    const auto append = [&](std::span<const Corner> corners) {
        for (const Corner& corner : corners) {
            vertices_.push_back({corner, {color.red, color.green, color.blue, alpha}});
        }
        batches_.back().count += static_cast<int>(corners.size());
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const double area = doubleArea(corners[i].position, corners[i + 1].position, corners[i + 2].position) / 2;
            (state.blended ? filled_.blended : filled_.opaque) += area;
        }
    };
    if (!shape.upright) {
        append(std::span(corners_).subspan(shape.first, shape.count));
        return;
    }
    auto corners = cornersOf(piece.area, {});
    if (state.texture) {
        // Each corner's `uv` is worked out from its place in the whole shape, so a cut does not
        // shift the picture. In a shape from x 100 to 300 with `uv` 0 to 1, a piece that begins at
        // 150 starts at 0.25.
        const Affine toUv = uvToPixels(shape).inverse();
        for (Corner& corner : corners) {
            corner.uv = toUv.apply(corner.position);
        }
    }
    append(corners);
}

} // namespace engine

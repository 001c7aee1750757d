/*
 * Answers where a node's picture is really painted, by reading the alpha of its baked pixels.
 * `pixelsOf` decodes a picture once and keeps it for later calls. `paintedBox` goes from pixels to
 * the window and `paints` from a window point back to a pixel, both through the node's local
 * space. Image rows count down from the top while local y counts up from the bottom, so each
 * conversion subtracts from the node's height.
 */
#include "support/Painted.h"

#include "storage/Files.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;

namespace {

// Four bytes a pixel, row by row, with alpha last. Faint pixels, at half opacity or less, count as
// unpainted. The caller keeps x and y inside the image, as nothing here checks them.
bool isPainted(const Image& image, int x, int y) {
    return image.pixels[4 * (static_cast<std::size_t>(y) * image.size.width + x) + 3] > kOpaque / 2;
}

} // namespace

const Image& pixelsOf(std::string picture) {
    static std::map<std::string, Image> loaded;
    const auto [entry, isNew] = loaded.try_emplace(picture);
    if (isNew) {
        entry->second = Image::load(files().find(picture.insert(picture.rfind('.'), "@1.5x")).value()).value();
    }
    // Entries of a `std::map` stay where they are as others are added, so callers may hold this
    // reference while more pictures load.
    return entry->second;
}

Rect paintedBox(const Node& node, float fromTop, float toTop) {
    const Image& image = pixelsOf(std::string(node.picture()));
    const auto [across, down] = image.size;
    // The bounds start inside out, so that the first painted pixel sets all four. Right and bottom
    // are one past the pixel: a lone pixel at 3, 5 gives 3 to 4 across and 5 to 6 down.
    int left = across;
    int right = 0;
    int top = down;
    int bottom = 0;
    const auto rows = static_cast<float>(down);
    for (int y = static_cast<int>(fromTop * rows); y < static_cast<int>(toTop * rows); ++y) {
        for (int x = 0; x < across; ++x) {
            if (isPainted(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // One scale serves both axes, so the node must have its picture's proportions.
    const float perPixel = node.width() / static_cast<float>(across);
    const auto toWorld = [&](int x, int y) {
        return node.toWorld({perPixel * static_cast<float>(x), node.height() - perPixel * static_cast<float>(y)});
    };
    // A mirrored picture's left edge is drawn on the right.
    const Vec2 one = toWorld(left, bottom);
    const Vec2 other = toWorld(right, top);
    const Vec2 low{std::min(one.x, other.x), std::min(one.y, other.y)};
    return {low, Size{std::abs(other.x - one.x), std::abs(other.y - one.y)}};
}

bool paints(const Node& node, Vec2 point) {
    const Image& image = pixelsOf(std::string(node.picture()));
    const auto [across, down] = image.size;
    const Vec2 local = node.toLocal(point);
    const float perUnit = static_cast<float>(across) / node.width();
    // Floor, not a bare cast: -0.3 would be cut to column 0 and pass as inside, whereas floor
    // gives -1, which the test below refuses.
    const auto x = static_cast<int>(std::floor(local.x * perUnit));
    const auto y = static_cast<int>(std::floor((node.height() - local.y) * perUnit));
    return x >= 0 && y >= 0 && x < across && y < down && isPainted(image, x, y);
}

bool standsOn(const Rect& box, const Node& node, float margin) {
    const float left = box.x - margin;
    const float right = box.right() + margin;
    const float bottom = box.y - margin;
    const float top = box.top() + margin;
    return paints(node, {left, bottom}) && paints(node, {right, bottom}) && paints(node, {left, top}) &&
           paints(node, {right, top});
}

bool overlaps(const Rect& one, const Rect& other) {
    // Strict comparisons, so a box from 0 to 10 and one from 10 to 20 do not overlap.
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

std::string describe(const Rect& box) {
    return format("%.0f, %.0f to %.0f, %.0f", box.x, box.y, box.right(), box.top());
}

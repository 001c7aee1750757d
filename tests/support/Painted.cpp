#include "support/Painted.h"

#include "storage/Files.h"

#include <algorithm>
#include <map>

using namespace engine;

const Image& pixelsOf(std::string picture) {
    static std::map<std::string, Image> loaded;
    const auto [entry, isNew] = loaded.try_emplace(picture);
    if (isNew) {
        entry->second = Image::load(files().find(picture.insert(picture.rfind('.'), "@1.5x")).value()).value();
    }
    return entry->second;
}

Rect paintedBox(const Node& node, float fromTop, float toTop) {
    const Image& image = pixelsOf(std::string(node.picture()));
    const auto [across, down] = image.size;
    int left = across;
    int right = 0;
    int top = down;
    int bottom = 0;
    const auto rows = static_cast<float>(down);
    for (int y = static_cast<int>(fromTop * rows); y < static_cast<int>(toTop * rows); ++y) {
        for (int x = 0; x < across; ++x) {
            if (image.pixels[4 * (static_cast<std::size_t>(y) * across + x) + 3] > kOpaque / 2) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    const float perPixel = node.width() / static_cast<float>(across);
    const auto toWorld = [&](int x, int y) {
        return node.toWorld({perPixel * static_cast<float>(x), node.height() - perPixel * static_cast<float>(y)});
    };
    const Vec2 low = toWorld(left, bottom);
    const Vec2 high = toWorld(right, top);
    return {low, Size{high.x - low.x, high.y - low.y}};
}

bool overlaps(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

std::string describe(const Rect& box) {
    return format("%.0f, %.0f to %.0f, %.0f", box.x, box.y, box.right(), box.top());
}

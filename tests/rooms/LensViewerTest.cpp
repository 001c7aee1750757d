/*
 * Checks in both lens viewers that the round glass, however the knob is held, stays inside the
 * window and off the controls. The glass is measured from the pixels of its picture by glassOf, so
 * the result follows the drawing and not the node's box, which also holds the handle. For each
 * lean a viewer is opened anew, the knob is held until the lens has run as far as it can, and the
 * measured square is compared with the window and the controls.
 */
#include "rooms/check_up/KP_BUltrasoundTestScene.h"
#include "rooms/check_up/KP_BloodTestScene.h"
#include "support/GameTest.h"
#include "support/Painted.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kLens = "toujing.png";

/// The glass of the lens, as its picture draws it: the clear hole gives the middle, and the ring's outer edge, the
/// leftmost opaque pixel (the handle leaves the ring on the other side), gives the size. In the window.
Rect glassOf(const Node* lens) {
    const Image& image = pixelsOf(kLens);
    const int across = image.size.width;
    const int down = image.size.height;
    // Four bytes a pixel, with alpha as the last, in rows that run from the top down.
    const auto alphaAt = [&](int x, int y) { return image.pixels[4 * (static_cast<std::size_t>(y) * across + x) + 3]; };
    int clearLeft = across;
    int clearRight = 0;
    int clearTop = down;
    int clearBottom = 0;
    int opaqueLeft = across;
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            if (alphaAt(x, y) == 0) {
                clearLeft = std::min(clearLeft, x);
                clearRight = std::max(clearRight, x);
                clearTop = std::min(clearTop, y);
                clearBottom = std::max(clearBottom, y);
            } else if (alphaAt(x, y) == kOpaque) {
                opaqueLeft = std::min(opaqueLeft, x);
            }
        }
    }
    const float perPixel = lens->width() / static_cast<float>(across);
    // The added 1 counts the far edge of the last pixel: clear columns 10 to 19 span 10 to 20, so
    // their middle is 15. Image rows run down while node heights run up, hence the subtraction
    // from the height.
    const Vec2 middle{perPixel * static_cast<float>(clearLeft + clearRight + 1) / 2,
                      lens->height() - perPixel * static_cast<float>(clearTop + clearBottom + 1) / 2};
    const float radius = middle.x - perPixel * static_cast<float>(opaqueLeft);
    // The corners are converted to the window last, so the lens's own scale is part of the result.
    const Vec2 low = lens->toWorld(middle - Vec2{radius, radius});
    const Vec2 high = lens->toWorld(middle + Vec2{radius, radius});
    return {low, Size{high.x - low.x, high.y - low.y}};
}

bool overlaps(const Rect& one, const Rect& other) {
    // Strict comparisons, so boxes that only touch don't overlap: one ending at x 10 and another
    // starting at 10 are apart.
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

struct Lean {
    const char* name;
    Vec2 knob; // From the knob's rest, within its reach.
};

constexpr std::array kLeans{
    Lean{"up", {0, 30}},
    Lean{"up and left", {-24, 24}},
    Lean{"up and right", {24, 24}},
    Lean{"down and left", {-24, -24}},
    Lean{"down and right", {24, -24}},
};

using LensViewers = ShapedGameTest;
ON_EVERY_SCREEN(LensViewers);

TEST_P(LensViewers, TheWholeGlassStaysOnTheScreenAndClearOfTheControls) {
    for (const char* viewer : {"KP_BUltrasoundTestScene", "KP_BloodTestScene"}) {
        for (const Lean& lean : kLeans) {
            SCOPED_TRACE(std::string(viewer) + ", knob held " + lean.name);
            open(viewer);
            const Vec2 rest = waitFor("caozong2.png")->worldBox().centre();
            down(rest);
            move(rest + lean.knob);
            play(4); // Far enough to cross any screen.
            snap(std::string(viewer) + "-" + lean.name);

            const Rect glass = glassOf(the(kLens));
            const Rect window{Vec2{}, windowSize()};
            EXPECT_TRUE(window.contains(glass.origin()) && window.contains({glass.right(), glass.top()}))
                << "the glass spans " << glass.x << ", " << glass.y << " to " << glass.right() << ", " << glass.top();
            for (const char* control : {"caozong1.png", "back1.png", "ui_ad.png"}) {
                EXPECT_FALSE(overlaps(glass, the(control)->worldBox())) << "the glass is under " << control;
            }
            // Releases where the knob was held, so that no finger is still down when the next
            // viewer opens.
            up(rest + lean.knob);
        }
    }
}

} // namespace

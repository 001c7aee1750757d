#include "hospital/Mother.h"
#include "storage/Files.h"
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;

namespace {

const Image& pixelsOf(std::string picture) {
    static std::map<std::string, Image> loaded;
    const auto [entry, isNew] = loaded.try_emplace(picture);
    if (isNew) {
        entry->second = Image::load(files().find(picture.insert(picture.rfind('.'), "@3x")).value()).value();
    }
    return entry->second;
}

/// The box of what the node's picture paints in its rows from `fromTop` to `toTop`, fractions of its height
/// counted down from its top; in the window.
Rect paintedBox(const Node& node, float fromTop = 0, float toTop = 1) {
    const Image& image = pixelsOf(std::string(node.picture()));
    const auto [across, down] = image.size;
    int left = across;
    int right = 0;
    int top = down;
    int bottom = 0;
    for (int y = static_cast<int>(fromTop * static_cast<float>(down));
         y < static_cast<int>(toTop * static_cast<float>(down)); ++y) {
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

/// Her head: all that her picture paints above her chin, which lies as far below her mouth as her mouth is high.
/// Her hair is part of it.
Rect headOf(const Mother& mother) {
    const Rect mouth = mother.mouth()->boundingBox();
    return paintedBox(mother, 0, 1 - (mouth.y - mouth.height) / mother.height());
}

bool overlaps(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

std::string describe(const Rect& box) {
    return format("%.0f, %.0f to %.0f, %.0f", box.x, box.y, box.right(), box.top());
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && inner.right() <= outer.right() && outer.y <= inner.y && inner.top() <= outer.top();
}

class Faces : public ShapedGameTest {
  protected:
    /// Waits for her to come in to the middle of the hall.
    const Mother* motherAtTheCounter() {
        const Mother* mother = waitFor<Mother>();
        playUntil([&] { return std::abs(mother->worldBox().centre().x - windowSize().width / 2) < 1; });
        return mother;
    }
};
ON_EVERY_SCREEN(Faces);

TEST_P(Faces, TheDoorHandlesStandWellAboveHerHeadOrBehindIt) {
    open("KP_HallScene");
    const Rect head = headOf(*motherAtTheCounter());
    const Rect handles = paintedBox(*the("menba.png"));
    snap("hall-handles");
    EXPECT_TRUE(holds(head, handles) || handles.y - head.top() >= handles.height)
        << "the handles, " << describe(handles) << ", meet her head, " << describe(head);
}

TEST_P(Faces, TheOpenedGiftAndItsCoinsLeaveHerHeadInSight) {
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(format("box %d from the left", chosen + 1));
        open("VX_BonusLayer");
        const Mother* mother = motherAtTheCounter();
        play(0.6F); // The boxes have come in.
        const Rect head = headOf(*mother);
        auto boxes = findAll("bonus/box1.png");
        ASSERT_EQ(boxes.size(), 3U);
        std::ranges::sort(boxes, {}, [](const Node* box) { return box->worldBox().x; });
        tap(boxes[chosen]->worldBox().centre());
        // Its flight, its opening and the coins rising from it.
        for (int tenths = 0; tenths < 20; ++tenths, play(0.1F)) {
            for (const char* picture : {"bonus/box1.png", "bonus/box2.png", "bonus/box3.png", "bonus/box4.png",
                                        "bonus/jia.png", "bonus/jb.png"}) {
                for (const Node* shown : findAll(picture)) {
                    EXPECT_FALSE(overlaps(paintedBox(*shown), head))
                        << picture << " at " << describe(paintedBox(*shown)) << " covers her head, " << describe(head)
                        << ", " << tenths << " tenths after the tap";
                }
            }
        }
        snap(format("gift-%d", chosen + 1));
    }
}

} // namespace

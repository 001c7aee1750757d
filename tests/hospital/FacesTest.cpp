#include "hospital/Mother.h"
#include "support/GameTest.h"
#include "support/Painted.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// Her head: all that her picture paints above her chin, which lies as far below her mouth as her mouth is high.
/// Her hair is part of it.
Rect headOf(const Mother& mother) {
    const Rect mouth = mother.mouth()->boundingBox();
    return paintedBox(mother, 0, 1 - (mouth.y - mouth.height) / mother.height());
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

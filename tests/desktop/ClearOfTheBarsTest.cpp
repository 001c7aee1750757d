/*
 * Measures, on every shape of screen, whether parts of a screen keep clear of one another and
 * whether a short list is centred. The tests open a screen, let it play until its parts have
 * arrived, and then compare boxes in world coordinates.
 */
#include "hospital/KP_ToolsResultAlertDialog.h"
#include "support/Painted.h"
#include "support/RoomTest.h"

#include <algorithm>

using namespace engine;

namespace {

using ClearOfTheBars = RoomTest;
ON_EVERY_SCREEN(ClearOfTheBars);

TEST_P(ClearOfTheBars, TheInterludesClockHangsUnderTheAwningAndTheButtons) {
    enter("KP_BornScene");
    confirmLeaving("skip1.png");
    play(0.7F); // The clock has come down.
    snap("interlude");
    const Rect clock = paintedBox(*the("hbnt_kx_clock_1.png"));
    EXPECT_FALSE(overlaps(clock, the("ui_ad.png")->worldBox())) << describe(clock);
    for (const MenuItem* button : findAll<MenuItem>()) {
        EXPECT_FALSE(overlaps(clock, paintedBox(*button)))
            << "the clock, " << describe(clock) << ", covers " << button->picture();
    }
}

TEST_P(ClearOfTheBars, TheResultsBannerStaysUnderTheGamesBar) {
    open("MiniGameResultLayer");
    play(1);
    snap("results-banner");
    const Rect banner = paintedBox(*the("MiniGames/UICommon/failed.png"));
    const Rect bar = the("MiniGames/UICommon/gamebar1.png")->worldBox();
    EXPECT_FALSE(overlaps(banner, bar)) << "the banner, " << describe(banner) << ", crosses the bar, " << describe(bar);
}

TEST_P(ClearOfTheBars, FewToolsStandInTheMiddleOfTheListWithNoBandLeftEmpty) {
    open("KP_ToolsResultAlertDialog");
    play(1.2F); // The list has glided to its first rows.
    const Rect view = find<KP_ToolsResultAlertDialog>()->worldBox();
    const auto cells = findAll("jfdjbar.png");
    ASSERT_FALSE(cells.empty());
    // Heights grow upwards. Both edges start at the opposite end of the view, so the cells can
    // only push them outwards.
    float top = view.y;
    float bottom = view.top();
    for (const Node* cell : cells) {
        top = std::max(top, cell->worldBox().top());
        bottom = std::min(bottom, cell->worldBox().y);
    }
    // Rows taller than the view would leave no space to share out.
    ASSERT_LE(top - bottom, view.height) << "the rows fill the view";
    // In a view 400 high, rows 300 high in all should leave about 50 above and 50 below.
    EXPECT_NEAR(view.top() - top, bottom - view.y, 1) << "the space above the rows and the space below them";
}

} // namespace

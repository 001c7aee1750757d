/*
 * Checks the popup grid of cells and the lookup of translated texts. For the grid, the fixture is
 * itself the delegate: it tells the view how many cells there are, supplies them, and records
 * choices and closings for the tests to compare. The language cases switch the device's language
 * or the asset directory, and call resetCurrentLanguage where the change has to be taken up.
 */
#include "kit_scene/PXLanguages.h"
#include "kit_scene/PXScrollView.h"
#include "storage/Files.h"
#include "support/GameTest.h"

#include <fstream>

using namespace engine;
using PXSupports::PXLanguages;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Chooser : public GameTest, public PXScrollViewDelegate {
  protected:
    int numberOfCellInScrollView(PXScrollView* /*view*/) override { return cellCount; }
    int numberOfCellInARow(PXScrollView* /*view*/) override { return 3; }
    Size sizeOfCellInScrollView(PXScrollView* /*view*/) override { return {200, 200}; }
    MenuItem* itemInScrollViewAtIndex(PXScrollView* /*view*/, int index) override {
        // All cells share one picture, so a test tells them apart by their place in findAll, while
        // the captured index shows which one fired.
        return MenuItemImage::create({kCell}, [this, index](Ref*) { chosen.push_back(index); });
    }
    void closeScrollView() override { ++closings; }

    void show(int count) {
        launch();
        // Set before the view is shown, since the view asks this object for the count.
        cellCount = count;
        PXScrollView::showPopupScrollViewWithDelegate(this);
        play(0.4F);
    }
    // Measured anew at each call, so it follows scrolling; at() throws if there is no such cell.
    Vec2 cell(int index) { return findAll(kCell).at(index)->worldBox().centre(); }

    static constexpr const char* kCell = "bjb_fenpu.png";
    int cellCount = 0;
    std::vector<int> chosen;
    int closings = 0;
};

using Languages = GameTest;

std::string text(const std::string& key) { return PXLanguages::curLanguages()->valueForString(key); }

} // namespace

TEST_F(Chooser, GridThatFitsHangsBelowItsHeaderAndStaysPut) {
    show(7);
    EXPECT_EQ(findAll(kCell).at(1)->worldBox().top(), 760);
    // With three in a row, cell 6 starts the third row: one column left of cell 1 (200) and two
    // rows below it (400).
    EXPECT_EQ(cell(6), cell(1) - Vec2(200, 400));

    const Vec2 before = cell(0);
    drag({200, 100}, {200, 500});
    EXPECT_EQ(cell(0), before);
    tap(cell(6));
    EXPECT_THAT(chosen, ElementsAre(6));
}

TEST_F(Chooser, DragOfMoreThanFivePointsScrollsAndChoosesNothing) {
    show(21);
    // Cell 3 moves exactly 5 points and is still chosen, cell 4 moves 5.5 and is not, and cell 5
    // does not move at all. The grid follows the finger in each case, hence the fresh start
    // position.
    for (const auto& [index, distance] : {std::pair{3, 5.0F}, {4, 5.5F}, {5, 0.0F}}) {
        const Vec2 start = cell(index);
        const Vec2 end = start + Vec2{0, distance};
        down(start);
        move(end);
        up(end);
        EXPECT_NEAR(cell(index).y, end.y, 0.01F);
    }
    EXPECT_THAT(chosen, ElementsAre(3, 5));

    down(cell(6));
    move(cell(6) + Vec2{0, 20});
    driver().runtime().touchCancel(0);
    tap(cell(7));
    EXPECT_THAT(chosen, ElementsAre(3, 5, 7)) << "a cancelled drag must not leave the cells dead";
}

TEST_F(Chooser, CancelIsReportedOnceAndNothingIsChosenWhileItCloses) {
    show(21);
    tap("ui_cancel.png");
    EXPECT_EQ(closings, 1);
    tap(cell(0));
    tap("ui_cancel.png");
    play(0.4F);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_FALSE(find<PXUI::PXPopLayer>());
}

TEST_F(Chooser, ScrolledToItsEndItScrollsBackToTheCancelButton) {
    show(21);
    const Rect window{Vec2{}, windowSize()};
    for (int swipe = 0; swipe < 3; ++swipe) {
        // Each swipe covers 0.6 of the window's height, and the pause lets the grid come to rest
        // before the next.
        drag(windowSize().at(0.5F, 0.2F), windowSize().at(0.5F, 0.8F));
        play(2);
    }
    EXPECT_FALSE(window.contains(the("ui_cancel.png")->worldBox().centre())) << "the header scrolls with the cells";

    for (int swipe = 0; swipe < 3; ++swipe) {
        drag(windowSize().at(0.5F, 0.8F), windowSize().at(0.5F, 0.2F));
        play(2);
    }
    EXPECT_TRUE(window.contains(the("ui_cancel.png")->worldBox().centre()));
    tap("ui_cancel.png");
    EXPECT_EQ(closings, 1);
}

TEST_F(Languages, ResetFollowsTheDevice) {
    launch();
    EXPECT_EQ(text("games"), "Games");
    runtime().setLanguage(Language::Japanese);
    // Changing the device's language is not enough; the old texts stay until the reset.
    EXPECT_EQ(text("games"), "Games");
    PXLanguages::curLanguages()->resetCurrentLanguage();
    EXPECT_EQ(text("games"), "ゲーム");
}

TEST_F(Languages, OddFilesAreReadSafelyAndUnknownKeysAnswerThemselves) {
    launch();
    const TempDirectory assets;
    files().setAssetDirectory(assets.path());
    EXPECT_EQ(text("games"), "games") << "there is no file";

    const std::string endless(50'000, 'x');
    // Of two equal keys the later wins, and a key with an empty value or none answers itself. The
    // stray words, the unpaired quote and the missing last semicolon must not spoil the entries
    // around them, and a value of 50,000 characters must come back whole.
    std::ofstream(std::filesystem::path(assets.path()) / "en.txt")
        << R"(junk; "twice" = "first"; "empty" = ""; "lonely"; "; "twice" = "second";)"
        << "\n\"long\" = \"" << endless << R"("; "last" = "no semicolon")";
    PXLanguages::curLanguages()->resetCurrentLanguage();
    EXPECT_EQ(text("twice"), "second");
    EXPECT_EQ(text("empty"), "empty");
    EXPECT_EQ(text("lonely"), "lonely");
    EXPECT_EQ(text("long"), endless);
    EXPECT_EQ(text("last"), "no semicolon");
}

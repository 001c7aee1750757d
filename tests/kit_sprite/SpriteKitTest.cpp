/*
 * Covers a sprite that can be dragged and labels built from digit pictures. The dragging fixture
 * writes one letter for each report, so a whole gesture can be compared as a short string: S for
 * start, M for move, E for end. The label tests check glyph positions, digits cut from a sheet and
 * counting up to a new number.
 */
#include "kit_scene/PXUtilities.h"
#include "kit_sprite/VXTouchableSprite.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Dragging : public StageTest, public VXTouchableSpriteDelegate {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // The doubled parent makes window and local distances differ: the tool at (100, 100)
        // appears at (200, 200), and a drag of 100 moves it by 50.
        auto* doubled = place(stage, Node::create(), {}, {.scale = 2});
        tool = place(doubled, VXTouchableSprite::create("ul_lv-shuzi0.png"), {100, 100});
        tool->setDelegate(this);
    }
    void didStartMovingSprite(VXTouchableSprite*) override { told += 'S'; }
    void didMoveSprite(VXTouchableSprite*) override { told += 'M'; }
    void didEndMovingSprite(VXTouchableSprite*) override { told += 'E'; }

    VXTouchableSprite* tool = nullptr;
    std::string told;
};

TEST_F(Dragging, ASmallToolIsEasyToTakeAndStaysUnderTheFinger) {
    EXPECT_EQ(tool->getRect(), (Rect{-7, 0, 50, 56})); // Only its width is below the least side.
    // The touch area, 50 wide and doubled, reaches from 150 to 250 in the window, so 251 misses
    // and 249 takes hold. All the letters come from the second drag.
    drag({251, 200}, {300, 300}, 1);
    drag({249, 200}, {349, 300}, 2);
    EXPECT_EQ(told, "SMME");
    EXPECT_EQ(tool->position(), (Vec2{150, 150}));
}

TEST_F(Dragging, ASecondFingerNeitherFreezesNorStealsIt) {
    down({200, 200});
    down({600, 600}, 1);
    down({200, 200}, 2);
    // Finger 2 also lies on the tool, but only finger 0, which took it, may move it: 20 points in
    // the window are 10 locally.
    move({0, 0}, 2);
    up({0, 0}, 2);
    move({220, 200});
    driver().runtime().touchCancel(0);
    EXPECT_EQ(told, "SME");
    EXPECT_EQ(tool->position(), (Vec2{110, 100}));
}

TEST_F(Dragging, SwitchingOffEndsADragSilentlyAndAHiddenToolIsNotTaken) {
    down({200, 200});
    tool->setTouchEnabled(false);
    // Switching on again does not revive the old drag; the finger must be put down anew.
    tool->setTouchEnabled(true);
    move({300, 300});
    up({300, 300});
    tool->parent()->setVisible(false);
    tap(Vec2{200, 200});
    EXPECT_EQ(told, "S");
}

using Digits = StageTest;

TEST_F(Digits, AreLaidOutByAlignmentAndSpace) {
    for (const auto& [alignment, first] :
         {std::pair{GlyphAlignment::Left, 0.0F}, {GlyphAlignment::Centre, -45}, {GlyphAlignment::Right, -90}}) {
        auto* label = PXUtilities::font_coins_number();
        // The dash has no picture and takes no room. Each digit advances by 30, its width less 6,
        // so three take 90: centring starts at -45, right alignment at -90.
        label->setTextWithSpace("3-05", -6, GlyphSource::File, alignment);
        std::vector<std::pair<std::string_view, float>> row;
        for (const Node* glyph : label->children()) {
            row.emplace_back(glyph->picture(), glyph->x());
        }
        using testing::Pair;
        EXPECT_THAT(row, ElementsAre(Pair("ui_gold_4.png", first), Pair("ui_gold_1.png", first + 30),
                                     Pair("ui_gold_6.png", first + 60)));
    }
}

TEST_F(Digits, CanBeCutFromOneSheet) {
    textures().addFrame("seven", {textures().get("ui_ad.png"), {64, 0, 20, 30}});
    auto* label = VXImageLabelSprite::node();
    label->mapTextWithImageName("7", "seven");
    label->setTextWithSpace("77", 0, GlyphSource::Frame);
    EXPECT_EQ(label->children().back()->boundingBox(), (Rect{20, 0, 20, 30}));
}

TEST_F(Digits, CountFromTheLastTargetAndEndExactlyOnTheNew) {
    auto* label = stage->addChild(PXUtilities::font_gk_number());
    // The qualified name picks the base class's getText even where the label's own class overrides
    // it.
    const auto shown = [label] { return label->VXImageLabelSprite::getText(); };
    label->setText("100");
    label->setText("150", 0.4F);
    play(0.2F);
    EXPECT_EQ(shown(), "125");
    // A float would round this number to 2000000128, so the last step has to show the target
    // itself.
    label->setText("2000000123", 0.4F);
    play(0.4F);
    EXPECT_EQ(shown(), "2000000123");
}

} // namespace

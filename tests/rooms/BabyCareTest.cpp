/*
 * Plays the baby-care room by touch and checks its cures, payment and timing. Small helpers each
 * carry one tool to its target, and the tests then wait for the effect and count the ticks earned,
 * five for a full visit. The two eyes share one tick and so do the two drips, which is why many
 * checks come in pairs. The waits are part of the checks: some outlast an effect, while others
 * stop in the middle of it. Tests of layout and of whole visits run on every screen shape, and
 * finer details on one.
 */
#include "core/Coins.h"
#include "hospital/HospitalRules.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "rooms/Baby.h"
#include "rooms/baby_care/KP_BabyCareScene.h"
#include "support/Painted.h"
#include "support/WardTest.h"

using namespace engine;
using testing::Contains;

namespace {

constexpr auto kDropper = "yanyaoshui.png";
constexpr auto kTissueBox = "chouzhi1.png";
constexpr auto kTissue = "chouzhi2.png";
constexpr auto kPowderBox = "feiziefen1.png";
constexpr auto kPuff = "feizifen2.png";
constexpr auto kThermometer = "tifenji1.png";
constexpr auto kPatch = "tuertie.png";

class BabyCare : public WardTest {
  protected:
    BabyCare() : WardTest("KP_BabyCareScene") {}

    // For patient 3, the part "youyan4" is baobao3_youyan4.png.
    std::string part(const char* name) const { return format("baobao%d_%s.png", patient, name); }

    /// Each of these ends as the tool begins its work.
    void dripInto(int eye) {
        const Node* dropper = pickUp(kDropper);
        bringTo(dropper, findAll("yangong.png").at(eye));
        letGo();
    }
    void wipe(const char* snot) {
        pickUp(kTissueBox);
        // What travels is the sheet that comes out of the box, so the sheet is looked up only
        // after the box has been picked up.
        bringTo(the(kTissue), the(snot));
        letGo();
    }
    // Leaves the puff in the hand, since the tick depends on its release; callers let go
    // themselves. Two strokes are the limit, and the loop ends early when no marker is left.
    void rubEveryMarker() {
        pickUp(kPowderBox);
        for (int strokes = 0; strokes < 2 && sees(kRing); ++strokes) {
            bringTo(the(kPuff), the(kRing));
        }
    }
    /// A child aims with the thermometer that she sees, not with the far end of its beam.
    void measure() {
        const Node* thermometer = pickUp(kThermometer);
        bringTo(thermometer, the(kRing));
        letGo();
    }
    void cool() {
        const Node* patch = pickUp(kPatch);
        bringTo(patch, the(kRing));
        letGo();
    }

    // Allows the panel a second to appear, then takes the number at the start of its text.
    float reading() { return std::stof(waitFor<TemperaturePanel>(1)->reading()); }
};

TEST_P(BabyCare, EveryBabyIsCuredByTouchesAndPaysTwentyCoins) {
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        admit(number, 100);
        play(1);
        shoot("01-ill");
        EXPECT_THAT(takeHostCalls(), Contains("logFlurryEvent"));

        for (const int eye : {0, 1}) {
            // Still 0 on the second pass, because one eye alone earns nothing.
            EXPECT_EQ(ticks(), 0);
            dripInto(eye);
            play(1);
            const Rect gunk = findAll("yangong.png")[eye]->worldBox();
            // A drop counts as landed when its centre lies within the box of the eye that was
            // treated, not the other one.
            EXPECT_TRUE(std::ranges::any_of(findAll("yanyaoshui2.png"), [&](const Node* drop) {
                return gunk.contains(drop->worldBox().centre());
            }));
            shoot("02-drops");
            play(1.3F);
            EXPECT_TRUE(sees(part("youyan1")));
        }
        for (const char* snot : {"biti1.png", "biti2.png"}) {
            EXPECT_EQ(ticks(), 1);
            wipe(snot);
            shoot("03-tissue");
            play(1.6F);
            EXPECT_FALSE(sees(kTissue));
        }
        EXPECT_EQ(ticks(), 2);

        rubEveryMarker();
        shoot("04-powder");
        play(1);
        EXPECT_EQ(ticks(), 2) << "the puff is still in the hand";
        letGo();
        play(0.4F);
        EXPECT_EQ(ticks(), 3);

        measure();
        EXPECT_GE(reading(), 100);
        play(0.4F);
        shoot("05-fever");
        EXPECT_TRUE(sees(part("youyan4")));
        play(3.2F);
        EXPECT_EQ(ticks(), 4);
        EXPECT_FALSE(find<TemperaturePanel>());
        // Four ticks are not enough for the way on; the fifth, from the patch, brings it and takes
        // the skip button away.
        EXPECT_FALSE(sees(kNext));

        // The purchase outlives the visit, so the lock shows for the first baby only and the later
        // ones go straight to cooling.
        ASSERT_EQ(sees("suo.png"), number == 1) << "the patch is bought once, for every visit";
        if (number == 1) {
            buy(kPatch);
            EXPECT_EQ(coins::balance(), 0);
        }
        cool();
        play(0.4F);
        shoot("06-patch");
        EXPECT_TRUE(the(hers("baobao%d.png"))->worldBox().contains(the(kPatch)->position()));
        play(2);
        EXPECT_EQ(ticks(), 5);
        EXPECT_FALSE(sees(kSkip));

        // Measured again after the patch: the first reading was at least 100, and this one must
        // lie from 96 up to, but not including, 98.
        measure();
        EXPECT_THAT(reading(), testing::AllOf(testing::Ge(96), testing::Lt(98)));
        EXPECT_FALSE(sees("wenduxianshi2.png"));
        play(0.2F);
        shoot("07-well");
        EXPECT_EQ(leaveAndGetPaid(kNext), 20);
    }
}

TEST_P(BabyCare, ToolsThatMissCureNothingAndSkipPaysOnlyWhatWasUsed) {
    admit();
    const Vec2 blanket = windowSize().at(0.2F, 0.3F);
    for (const char* name : {kDropper, kThermometer}) {
        // Noted before the tool is lifted, as a tool that misses must return to exactly this spot.
        const Vec2 home = the(name)->position();
        carry(pickUp(name), blanket);
        shoot(name == kDropper ? "08-held" : "09-marker");
        letGo();
        play(0.4F);
        EXPECT_EQ(the(name)->position(), home);
    }
    // These two differ from the tools above: the thing in the hand vanishes when it misses, and
    // its box is there again.
    for (const auto& [box, held] : {std::pair{kTissueBox, kTissue}, {kPowderBox, kPuff}}) {
        pickUp(box);
        carry(the(held), blanket);
        shoot("10-rashes");
        letGo();
        play(0.4F);
        EXPECT_FALSE(sees(held));
        EXPECT_TRUE(sees(box));
    }
    // Without the coins for it, dragging the patch opens the shortage dialog and treats nothing.
    drag(seenPointOf(the(kPatch)), blanket);
    play(0.4F);
    EXPECT_TRUE(find<KP_CoinsNotEnoughDialog>());
    shoot("11-patch-for-sale");
    EXPECT_EQ(ticks(), 0);
    EXPECT_FALSE(sees(kRing));

    admit();
    dripInto(0);
    play(2.3F);
    measure();
    play(3.8F);
    // One eye was treated and the temperature taken, so only the thermometer earned its tick: 4
    // coins, a fifth of the 20 for all five.
    EXPECT_EQ(leaveAndGetPaid(kSkip), 4);
}

TEST_P(BabyCare, TheNotebookAndTheHubInTheMiddleOfEveryEffectLeaveTheVisitFinishable) {
    for (const bool byHub : {false, true}) {
        admit(3, 100);
        if (sees("suo.png")) {
            buy(kPatch);
        }
        // The patch goes first and the eyes and drips alternate, so each half of a shared tick is
        // interrupted on its own, and the tools are shown to work in another order than in the
        // full visit above.
        const std::array<std::function<void()>, 7> treatments{
            [this] { cool(); },
            [this] { measure(); },
            [this] { rubEveryMarker(), letGo(); },
            [this] { wipe("biti1.png"); },
            [this] { dripInto(1); },
            [this] { wipe("biti2.png"); },
            [this] { dripInto(0); },
        };
        for (const auto& treat : treatments) {
            treat();
            // Comes straight after the treatment, with no wait, so that the effect is still
            // running when the room is left or covered.
            byHub ? visitHub() : readNotebook();
            play(4);
        }
        EXPECT_EQ(leaveAndGetPaid(kNext), 20);
    }
}

TEST_P(BabyCare, EachToolIsTakenOnAnyPartOfItsTarget) {
    forEachPlacing([this] {
        admit(1, 100);
        if (sees("suo.png")) {
            buy(kPatch);
        }
        // Each entry is a whole tick's worth of work, with both eyes or both drips together, so
        // that every one must raise the count by exactly one.
        const std::array<std::pair<const char*, std::function<void()>>, 5> treatments{{
            {"the eye drops", [this] { dripInto(0), play(2.5F), dripInto(1), play(2.5F); }},
            {"the tissues", [this] { wipe("biti1.png"), play(1.6F), wipe("biti2.png"), play(1.6F); }},
            {"the powder", [this] { rubEveryMarker(), letGo(), play(1); }},
            {"the thermometer", [this] { measure(), play(3.6F); }},
            {"the fever patch", [this] { cool(), play(2.4F); }},
        }};
        for (const auto& [tool, treat] : treatments) {
            const int before = ticks();
            treat();
            EXPECT_EQ(ticks(), before + 1) << tool;
        }
    });
}

TEST_P(BabyCare, TheCoinBarsPlusLeavesEveryBabysHeadInSight) {
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        admit(number);
        const Baby* baby = find<Baby>();
        ASSERT_NE(baby, nullptr);
        // Her head: all that her picture paints above her chin, which lies as far below her mouth as her mouth is high.
        const Rect mouth = baby->mouth()->boundingBox();
        // The chin's height as a share of hers, turned to count from the top. If she is 400 high
        // and her mouth is 40 high with its lower edge at 240, the chin is at 200 and the head is
        // the upper half.
        const Rect head = paintedBox(*baby, 0, 1 - (mouth.y - mouth.height) / baby->height());
        const Rect plus = paintedBox(*the("jia1.png"));
        EXPECT_FALSE(overlaps(plus, head)) << "the plus, " << describe(plus) << ", covers her head, " << describe(head);
    }
}

ON_EVERY_SCREEN(BabyCare);

/// What does not depend on the screen's shape.
class BabyCareDetail : public BabyCare {};

TEST_P(BabyCareDetail, ATissueWipesADripOnThePartThatItsSniffleStretches) {
    admit();
    // Kept by a counted reference because an element leaves its parent once it has faded, and its
    // opacity is read after that.
    const RefPtr snot = the("biti1.png");
    playUntil([&] { return snot->scaleY() > 1.09F; }, 10);
    pickUp(kTissueBox);
    // The finger that holds the sheet by its top, low on the drip, where only the stretch has taken it.
    jumpByAnchor(the(kTissue), spotOn(snot, {0, -0.47F}));
    letGo();
    play(1);
    EXPECT_EQ(snot->opacity(), 0);
}

TEST_P(BabyCareDetail, APuffPutBackAtOnceStillEarnsItsTickAndCuredRashesGetNoMarker) {
    admit();
    rubEveryMarker();
    letGo();
    // The two waits bracket the end of the fade: no tick after 0.35 seconds, and one by 0.85.
    play(0.35F);
    EXPECT_EQ(ticks(), 0) << "the last rash is still fading";
    play(0.5F);
    EXPECT_EQ(ticks(), 1);

    // Called only to discard the sounds heard so far, so that the three laughs counted below all
    // come after the rashes were cured.
    takeSounds();
    pickUp(kPowderBox);
    EXPECT_FALSE(sees(kRing));
    play(4.1F);
    letGo();
    play(3);
    EXPECT_THAT(takeSounds(), Contains("babylaugh.mp3").Times(3));
}

TEST_P(BabyCareDetail, AToolAtWorkCannotBeTakenAndNoOtherBeginsMeanwhile) {
    admit();
    measure();
    openNotebook();
    closeNotebook();
    const Node* thermometer = the("tiwenji2.png");
    const Vec2 onForehead = thermometer->position();
    drag(thermometer->toWorld({140, 170}), {100, 300}, 5);
    EXPECT_EQ(thermometer->position(), onForehead);

    // Tried while the thermometer is still at work. The dropper must stay upright, the eye must
    // stay as it was, and the single tick at the end is the thermometer's.
    dripInto(0);
    tap(seenPointOf(the(kTissueBox)));
    EXPECT_FALSE(sees(kTissue));
    play(3);
    EXPECT_EQ(the(kDropper)->rotation(), 0);
    EXPECT_EQ(findAll("yangong.png")[0]->opacity(), kOpaque);
    EXPECT_EQ(ticks(), 1);
}

TEST_P(BabyCareDetail, ASecondFingerStrandsNothing) {
    admit();
    Node* thermometer = the(kThermometer);
    const Vec2 home = thermometer->position();
    carry(pickUp(kThermometer), {100, 300});
    // Opens the notebook while the first finger still holds the thermometer, which must find its
    // way home all the same.
    tapWithOtherFinger("jishib.png");
    letGo();
    play(0.4F);
    EXPECT_EQ(thermometer->position(), home);
    EXPECT_FALSE(sees(kRing));
    closeNotebook();

    // A tissue let go while another tool works drops away, and leaves the room busy.
    const Vec2 box = seenPointOf(the(kTissueBox));
    // The order is the point: the second finger takes a tissue before the thermometer starts, and
    // lets it go once the thermometer is working.
    down(box, kOtherFinger);
    measure();
    up(box, kOtherFinger);
    play(0.4F);
    EXPECT_FALSE(sees(kTissue));
    tap(box);
    EXPECT_FALSE(sees(kTissue));
}

TEST_P(BabyCareDetail, AToolCaughtOnItsWayHomeStaysUnderTheFinger) {
    admit();
    const Node* dropper = pickUp(kDropper);
    carry(dropper, {100, 400});
    letGo();
    // No time passes after the release, so the dropper is caught before it gets home. The wait
    // below is as long as a missed tool is given to return elsewhere, so a journey that was not
    // stopped would show.
    pickUp(kDropper);
    const Vec2 caught = dropper->position();
    play(0.4F);
    EXPECT_EQ(dropper->position(), caught);
}

TEST_P(BabyCareDetail, SkipHoldsTheReadOutUntilTheDialogIsClosed) {
    admit();
    measure();
    const RefPtr panel = waitFor<TemperaturePanel>();
    tap(kSkip);
    std::set<std::string> readings;
    // Four seconds in all, longer than the 3.6 after which the panel is gone in an ordinary visit.
    // More than one reading shows that the numbers go on changing behind the dialog.
    for (int i = 0; i < 8; ++i) {
        play(0.5F);
        readings.insert(panel->reading());
    }
    EXPECT_GT(readings.size(), 1);
    EXPECT_TRUE(panel->isOnStage());

    tap("x1.png");
    play(0.7F);
    EXPECT_FALSE(panel->isOnStage());
}

TEST_P(BabyCareDetail, TheThirdDoorsIntroductionOpensTheRoom) {
    launch();
    director().replaceScene(KP_SelectLevelTipLayer::scene(hospital::kBabyCareDoor));
    tap("next1.png");
    EXPECT_TRUE(waitFor<KP_BabyCareScene>(1));
}

TEST_P(BabyCareDetail, EveryBabyCanCry) {
    for (int number = 1; number <= 4; ++number) {
        admit(number);
        find<KP_BabyCareScene>()->playDaKuAnimation();
        play(0.35F);
        EXPECT_TRUE(sees(part("zuoyan2")) && sees(part("youyan2")) && sees(part("zui2")));
    }
}

// Having a class of their own lets these tests run on the first shape alone, while those of
// BabyCare run on every one.
INSTANTIATE_TEST_SUITE_P(Phone, BabyCareDetail, testing::Values(kScreenShapes[0]));

using FadingElement = GameTest;

TEST_F(FadingElement, FadesOneStepAtATimeCanBeHeldAndLeavesAtTheEnd) {
    launch();
    const RefPtr element = waitFor<Scene>()->addChild(KP_Element::create("biti1.png"));
    // A low start keeps the test short: at one step a tick, 20 ticks of pause would have been
    // enough to finish the fade, and the 12 after it are enough for the 9 or fewer steps that
    // remain.
    element->setOpacity(10);
    element->startFadeout();
    step(4);
    element->pauseFadeout();
    const int held = element->opacity();
    EXPECT_LT(held, 10);
    step(20);
    EXPECT_EQ(element->opacity(), held);

    element->startFadeout();
    step(12);
    EXPECT_EQ(element->opacity(), 0);
    EXPECT_EQ(element->parent(), nullptr);
}

} // namespace

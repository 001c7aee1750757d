/*
 * Plays the delivery room from admission to pay: tools for the mother, the turning clock, then
 * tools for the baby. The helper apply carries a tool over through bring, adds cut for the
 * scissors, and checks that exactly one tick was gained; awaitBaby leads from the first half to
 * the second. The numeric order of Tool matters, because values below kFirstBabyStep are the
 * mother's, and the loops cast plain counters to it. DeliveryTest runs on the whole range of
 * screen shapes, while DeliveryRulesTest keeps to the first one.
 */
#include "core/Coins.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "rooms/delivery/KP_BornScene.h"
#include "support/WardTest.h"

#include <algorithm>
#include <set>

using namespace engine;
using namespace delivery;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::MatchesRegex;
using testing::Not;

namespace {

constexpr auto kArrow = "ui_jt.png";
// The time by which these tests expect a tool to have landed or gone home. Positions and ticks are
// read right after it, so an effect that takes longer makes them fail.
constexpr float kSettleSeconds = 0.8F;

class DeliveryTest : public WardTest {
  protected:
    DeliveryTest() : WardTest("KP_BornScene") {}

    // Calling driver() starts the game if none is running, before the settings are touched. Both
    // flags are saved ahead of admit, so the room is entered with the mask and the towel already
    // unlocked.
    void admitWithAllToolsBought() {
        driver();
        settings().save("unlock_oxygenmask", true);
        settings().save("UNLOCK_BATHTOWEL_KEY", true);
        admit();
    }

    /// Where the tool in hand is asked for. The mask has no prompt but the mother's mouth.
    const Node* targetOf(Tool step) {
        // The mask is asked for first, because it is also below kFirstBabyStep and would otherwise
        // be sent to a ring. The drip gets the ring and the gauze the arrow.
        return the(step == kMask ? hers("nv%d_zui2.png") : step < kFirstBabyStep ? kRing : kArrow);
    }

    /// Carries the tool's working end to the middle of its target, or puts it there as `placing` says, and lets go.
    Node* bring(Tool step) {
        // The target is looked up only after the pick-up, since rings and arrows show while a tool
        // is held. The tool is returned just as it is let go, still on its way, which lets callers
        // interrupt the flight.
        Node* held = pickUp(kTools.at(step).picture);
        play(0.35F);
        EXPECT_TRUE(sees(kTools.at(step).hint));
        shoot(format("%d-held", step));
        const Node* target = targetOf(step);
        bringTo(held, target);
        letGo();
        return held;
    }

    // Most tools are ticked by being placed, but the scissors only by the cut. As step 7 they
    // leave the count at 7 when they land and bring it to 8 when they close.
    void apply(Tool step) {
        const int before = ticks();
        bring(step);
        play(kSettleSeconds);
        shoot(format("%d-placed", step));
        if (step == kScissors) {
            EXPECT_EQ(ticks(), before) << "before the cut";
            cut();
        }
        EXPECT_EQ(ticks(), before + 1) << kTools.at(step).picture;
        EXPECT_FALSE(sees(kRing) || sees(kArrow) || sees(kTools.at(step).hint));
    }

    void cut() {
        // Empties the journal, so that the count below covers this cut alone. Two quick taps must
        // give one snip.
        takeSounds();
        const Node* scissors = the("JZshang.png");
        tap(seenPointOf(scissors));
        tap(seenPointOf(scissors));
        play(0.1F);
        shoot("7-snip");
        play(kSettleSeconds);
        EXPECT_THAT(takeSounds(), Contains("jianzi.mp3").Times(1));
        EXPECT_EQ(scissors->rotation(), 90) << "they must go on closing after the cord has taken them";
    }

    // Either button may start the change, with the mother's tools used or not. The last wait lets
    // the baby come to rest before its tools are tried.
    void awaitBaby(const char* button) {
        confirmLeaving(button);
        play(1.2F);
        shoot("clock");
        waitFor(hers("baobao%d.png"));
        play(kSettleSeconds);
    }

    /// Whether the tool follows a finger. It is put back.
    bool canBeTaken(Tool step) {
        // The pick-up is tried even on a tool that won't answer. A carry of five points upwards
        // then tells the two apart, by an exact comparison with the home position. Home is local
        // to the parent, so it is turned into a window point before the carry. Letting go and
        // waiting leaves the tool ready for the next call.
        const Node* tool = pickUp(kTools.at(step).picture);
        const Vec2 home = tool->position();
        carry(tool, tool->parent()->toWorld(home) + Vec2{0, 5});
        const bool followed = tool->position() != home;
        letGo();
        play(kSettleSeconds);
        return followed;
    }
};

TEST_P(DeliveryTest, EveryPatientIsSeenThroughToTwentyCoins) {
    std::array order{kMeter, kEcg, kThermometer, kDrip, kMask};
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const bool firstVisit = number == 1;
        // The 80 coins just cover both purchases of the first visit, 30 for the mask and 50 for
        // the towel. Later patients find both unlocked and keep their 80.
        admit(number, 80);
        play(kSettleSeconds); // The gift has grown to its size.
        shoot("start");
        EXPECT_EQ(findAll("suo.png").size(), firstVisit ? 2U : 0U);
        if (firstVisit) {
            tap(findAll("suo.png").front()->worldBox().centre());
            play(kSettleSeconds);
            ASSERT_TRUE(sees("uk_yangqizhao.png")) << "the gift must not take a tap on the padlock";
            tap("unlock1.png");
        }
        for (const Tool step : order) {
            // The next button must stay hidden until the last of the mother's tools is used,
            // whatever the order.
            EXPECT_FALSE(sees(kNext));
            apply(step);
        }
        shoot("mother");
        awaitBaby(kNext);
        EXPECT_TRUE(sees(kSkip) && !sees(kNext));

        for (const Tool step : {kForceps, kSecondForceps, kScissors, kGauze}) {
            apply(step);
        }
        if (firstVisit) {
            buy("suo.png");
        }
        apply(kTowel);
        play(1);
        shoot("wrapped");
        EXPECT_TRUE(sees(hers("baobao%d_1.png")));
        EXPECT_EQ(the("shabu.png")->opacity(), 0);
        EXPECT_FALSE(sees(kSkip));

        EXPECT_EQ(coins::balance(), firstVisit ? 0 : 80);
        EXPECT_EQ(leaveAndGetPaid(kNext), 20);

        // Gives each patient another order of the mother's tools. The first change turns meter,
        // ECG, thermometer, drip, mask into drip, thermometer, mask, meter, ECG. The baby's tools
        // keep their fixed order.
        std::rotate(order.begin(), order.begin() + 2, order.end());
        std::swap(order[0], order[1]);
    }
}

TEST_P(DeliveryTest, SkippingEitherHalfPaysOnlyForWhatWasUsed) {
    admit();
    apply(kDrip);
    awaitBaby(kSkip);
    apply(kForceps);
    readNotebook();
    // One tool in each half pays 3 in all, and opening the notebook in between must not change
    // that. The second visit uses nothing and pays nothing.
    EXPECT_EQ(leaveAndGetPaid(kSkip), 2 + 1);

    admit();
    awaitBaby(kSkip);
    EXPECT_EQ(leaveAndGetPaid(kSkip), 0);
}

TEST_P(DeliveryTest, TheNotebookOrTheHubInTheMiddleOfAnEffectLosesNothing) {
    // The whole delivery runs twice, interrupted first by the notebook and then by the hub.
    for (const bool byHub : {false, true}) {
        const auto interrupt = [&] { byHub ? visitHub() : readNotebook(); };
        admitWithAllToolsBought();
        for (int step = 0; step < kStepCount; ++step) {
            if (step == kFirstBabyStep) {
                confirmLeaving(kNext);
                // The hub is visited while the clock is turning, and the baby must still arrive. A
                // second interruption then follows as soon as the baby is seen.
                visitHub();
                waitFor("baobao1.png");
                interrupt();
                play(kSettleSeconds);
            }
            // The interruption comes right after the release, while the tool is still flying. The
            // pointer is used again afterwards, so the room must keep its nodes through the
            // interruption.
            const Node* placed = bring(static_cast<Tool>(step));
            interrupt();
            play(kSettleSeconds);
            if (step == kScissors) {
                tap(seenPointOf(placed));
                interrupt();
                play(kSettleSeconds);
            }
            // Ends the test at the first lost tick, because the later steps build on this one.
            // Ticks run on across both halves, so step 0 must show 1 and step 5 must show 6.
            ASSERT_EQ(ticks(), step + 1);
        }
        EXPECT_EQ(leaveAndGetPaid(kNext), 20);
    }
}

TEST_P(DeliveryTest, EachToolIsTakenOnAnyPartOfItsTarget) {
    forEachPlacing([this] {
        admitWithAllToolsBought();
        for (int step = 0; step < kStepCount; ++step) {
            if (step == kFirstBabyStep) {
                awaitBaby(kNext);
            }
            apply(static_cast<Tool>(step));
        }
    });
}

TEST_P(DeliveryTest, TheMeterStandsWholeBesideTheOtherTools) {
    admit();
    const Rect meter = the("xueyayi.png")->worldBox();
    EXPECT_GT(meter.x, 0) << "its cuff must not touch the edge";
    EXPECT_NEAR(meter.top(), the("xindiantu.png")->worldBox().top(), 40);
}

ON_EVERY_SCREEN(DeliveryTest);

/// What does not depend on the screen's shape.
class DeliveryRulesTest : public DeliveryTest {};

TEST_P(DeliveryRulesTest, TheSecondDoorLeadsHere) {
    driver();
    director().replaceScene(KP_SelectLevelTipLayer::scene(2));
    tap("next1.png");
    waitFor<KP_BornScene>();
}

TEST_P(DeliveryRulesTest, TheBabysToolsWaitTheirTurnEvenWhenBought) {
    admit(1, 50);
    awaitBaby(kSkip);
    buy("suo.png");
    EXPECT_EQ(coins::balance(), 0);
    for (const Tool turn : {kForceps, kSecondForceps, kScissors, kGauze}) {
        // Opening and closing the notebook must not wake tools whose turn has not come. At the
        // turn of the first forceps, for example, the second forceps, scissors, gauze and towel
        // are each tried and must stay put.
        openNotebook();
        closeNotebook();
        for (int later = turn + 1; later < kStepCount; ++later) {
            EXPECT_FALSE(canBeTaken(static_cast<Tool>(later))) << later << " at the turn of " << turn;
        }
        apply(turn);
    }
    apply(kTowel);
}

TEST_P(DeliveryRulesTest, AToolThatMissesGoesHome) {
    admitWithAllToolsBought();
    const Size screen = windowSize();

    const Node* drip = pickUp("diaoping2.png");
    carry(drip, screen.at(0.7F, 0.9F));
    // The carry asks for 0.9 of the screen's height but the drip stops at 0.75. In the same way
    // the mask, drawn towards 0.2 of the width, stops at 0.46.
    EXPECT_EQ(drip->y(), 0.75F * screen.height);
    letGo();

    const Node* mask = pickUp("yangqizhao.png");
    carry(mask, screen.at(0.2F, 0.3F));
    EXPECT_EQ(mask->x(), 0.46F * screen.width);
    letGo();
    play(kSettleSeconds);

    const Node* thermometer = pickUp("tifenji1.png");
    // The thermometer changes its picture while it is held, so it is followed by its node and not
    // looked up by name again.
    EXPECT_EQ(thermometer->picture(), "tiwenji2.png");
    letGo();

    play(kSettleSeconds);
    EXPECT_EQ(drip->position(), screen.at(0.7F, 0.2F));
    EXPECT_EQ(mask->position(), screen.at(0.86F, 0.15F));
    EXPECT_EQ(thermometer->picture(), "tifenji1.png");
    EXPECT_FALSE(sees(kRing) || sees("ts_tiwenji.png"));
    EXPECT_EQ(ticks(), 0);
}

TEST_P(DeliveryRulesTest, TheReadOutsRunUntilTheBabyComes) {
    admit();
    // Put on in one quick stroke, so that the gauge is seen as it begins to rise.
    const Node* meter = pickUp(kTools[kMeter].picture);
    flick(meter, the(kRing)->worldBox().centre());
    play(kSettleSeconds);
    const auto* gauge = find<ProgressBar>();
    EXPECT_THAT(gauge->percentage(), AllOf(Ge(20), Le(40)));
    apply(kEcg);
    apply(kThermometer);
    const auto* panel = find<TemperaturePanel>();

    takeSounds();
    std::set<std::string> readings;
    // Ten looks half a second apart cover five seconds, which must bring five beeps. The set
    // collects the different readings, and more than one shows that the panel is not standing
    // still.
    for (int look = 0; look < 10; ++look) {
        play(0.5F);
        EXPECT_THAT(gauge->percentage(), AllOf(Ge(80), Le(89)));
        EXPECT_THAT(panel->reading(), MatchesRegex("9[78]\\.[0-9]"));
        readings.insert(panel->reading());
    }
    EXPECT_GT(readings.size(), 1U);
    EXPECT_THAT(takeSounds(), Contains("xindiantu.mp3").Times(5));

    awaitBaby(kSkip);
    const std::string last = panel->reading();
    // Drops the sounds made up to the baby's arrival, so that the next three seconds must hold
    // three cries and no beep of the cardiogram.
    takeSounds();
    play(3);
    EXPECT_THAT(takeSounds(), AllOf(Contains("babycry.mp3").Times(3), Not(Contains("xindiantu.mp3"))));
    EXPECT_EQ(panel->reading(), last);
}

TEST_P(DeliveryRulesTest, NothingInTheRoomAnswersWhileTheClockTurns) {
    // The purse holds the exact price of the mask, so a lack of coins can't be what keeps the
    // padlock quiet.
    admit(1, 30);
    const Vec2 lock = findAll("suo.png").front()->worldBox().centre();
    confirmLeaving(kSkip);
    play(1);
    for (const Vec2 point : {lock, the(kSkip)->worldBox().centre(), the("jishib.png")->worldBox().centre()}) {
        tap(point);
    }
    down(the("xueyayi.png")->worldBox().centre());
    play(0.5F);
    EXPECT_FALSE(sees("unlock1.png") || find<KP_Congratulations>() || sees("ts_tsb_3.png") || sees(kRing));
}

TEST_P(DeliveryRulesTest, ToolsThatWaitOffTheWindowTakeNoTouch) {
    admitWithAllToolsBought();
    EXPECT_EQ(dragEveryToolOffTheWindow(), kStepCount - kFirstBabyStep) << "the baby's, before the baby is born";
    EXPECT_FALSE(sees(kArrow) || sees("ts_qidaiqianzi.png"));
    EXPECT_TRUE(findAll("uk_maojin.png").empty()) << "nor does the padlock on the towel";

    awaitBaby(kSkip);
    EXPECT_EQ(dragEveryToolOffTheWindow(), kFirstBabyStep) << "the mother's, once the baby is there";
    EXPECT_TRUE(canBeTaken(kForceps));
    apply(kForceps);
}

TEST_P(DeliveryRulesTest, ASecondFingerOnTheNotebookStrandsNoTool) {
    admit();
    const Node* meter = pickUp("xueyayi.png");
    const Vec2 home = meter->position();
    carry(meter, {20, 60});
    // The notebook is opened by another finger while the first still holds the meter. Letting go
    // afterwards must still send the meter home and clear its ring and hint.
    tapWithOtherFinger("jishib.png");
    letGo();
    play(kSettleSeconds);
    EXPECT_EQ(meter->position(), home);
    EXPECT_FALSE(sees(kRing) || sees("ts_xueya.png"));
    closeNotebook();

    // Opened and shut while a tool is flying to its place, the notebook must not hand that tool back.
    bring(kMeter);
    tap("jishib.png");
    tap("ts_tsb_3.png");
    play(kSettleSeconds);
    EXPECT_EQ(ticks(), 1);
    EXPECT_FALSE(canBeTaken(kMeter));
}

TEST_P(DeliveryRulesTest, PromptsComeAndGoByNameAndByNumber) {
    admit();
    auto* room = find<KP_BornScene>();
    room->showPrompt();
    room->showThermometerPrompt();
    room->showCardiogramPrompt();
    room->showTonometerPrompt();
    EXPECT_EQ(findAll(kRing).size(), 4U);
    room->changePrompt();
    room->changeThermometerPrompt();
    room->changeCardiogramPrompt();
    room->changeTonometerPrompt();

    awaitBaby(kSkip);
    // A repeated number adds no second arrow, and 6 and 7 add none, so two remain. Taking back 1
    // and the never shown 3 then leaves one.
    for (const int number : {1, 1, 2, 6, 7}) { // There is no stump yet for the sixth, and no seventh.
        room->showForcepPrompt(number);
    }
    EXPECT_EQ(findAll(kArrow).size(), 2U);
    EXPECT_FALSE(sees(kRing));
    for (const int number : {1, 3}) {
        room->changeForcepPrompt(number);
    }
    EXPECT_EQ(findAll(kArrow).size(), 1U);
}

// GoogleTest does not pass a base fixture's parameters on to a derived suite, so this one needs
// its own line.
INSTANTIATE_TEST_SUITE_P(Phone, DeliveryRulesTest, testing::Values(kScreenShapes.front()));

} // namespace

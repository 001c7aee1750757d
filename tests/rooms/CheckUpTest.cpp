/*
 * Plays the check-up room as a child would, by taps and drags, and checks what the screen, the
 * sounds and the purse show afterwards. The fixture's helpers build on each other: apply brings a
 * tool to its marker, one helper for each free tool adds the waits and touches it needs, and
 * useTheFreeTools runs them in the order in which the room hands the tools out. The paid monitor
 * stays outside that chain, so a test decides when it is bought and used. Ticks in the notebook
 * serve as the measure of progress. CheckUp tests run on the whole range of screen shapes,
 * CheckUpRules tests on one, where fixed coordinates may be used.
 */
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "hospital/KP_HallScene.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "rooms/check_up/KP_BUltrasoundTestScene.h"
#include "rooms/check_up/KP_BloodTestScene.h"
#include "rooms/check_up/KP_CheckUpScene.h"
#include "rooms/check_up/KP_SpriteClass.h"
#include "support/RoomTest.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

namespace {

constexpr const char* kStethoscope = "xintiao1.png";
constexpr const char* kNeedle = "zhen1.png";
constexpr const char* kGel = "BCyaogao1.png";
constexpr const char* kProbe = "BCtantou.png";
constexpr const char* kMonitor = "taixin1.png";
constexpr const char* kMarker = "tool_tip.png";
constexpr const char* kArrow = "ui_jt.png";
constexpr const char* kPadlock = "suo.png";
constexpr const char* kTick = "book_duihao.png";
constexpr const char* kNotebook = "jishib.png";
constexpr const char* kSkip = "skip1.png";
constexpr const char* kNext = "next1_1.png";
constexpr const char* kLens = "toujing.png";
constexpr const char* kKnob = "caozong2.png";

class CheckUp : public RoomTest {
  protected:
    void enterRoom(int patient = 1, int coins = 0) { enter("KP_CheckUpScene", patient, coins); }
    std::size_t ticks() { return findAll(kTick).size(); }
    // Reads the touch flag without moving the tool. The cast is to a reference, so a picture that
    // is no VXTouchableSprite throws std::bad_cast instead of counting as locked.
    bool canDrag(const char* tool) { return dynamic_cast<VXTouchableSprite&>(*the(tool)).isTouchEnabled(); }

    /// From the hall to the room. The hall has drawn a patient by then, and this one takes her place.
    void sendIn(int patient) {
        // The count must be exactly two. With any other number the wait goes on until playUntil
        // throws.
        playUntil([this] { return findAll("next1.png").size() == 2; });
        tap("next1.png");
        waitFor<KP_SelectLevelTipLayer>();
        GameSharedService::getGameInstance()->setPeopleIndex(patient);
        tap("next1.png");
        waitFor<KP_CheckUpScene>();
    }

    /// Carries the tool to its marker as a child drags, or puts it there as `placing` says, and lets go there.
    void apply(const char* tool) {
        if (!placing) {
            return use(tool, kMarker);
        }
        const Vec2 home = the(tool)->position();
        const Node* held = pickUp(tool);
        bringTo(held, the(kMarker));
        letGo();
        play(0.35F); // One that is not taken is home by then.
        EXPECT_NE(held->position(), home) << tool;
    }

    // Half a second in, the stethoscope is still at work for the picture. The further 3.2 seconds
    // let the step end, so that the next tool can be taken.
    void listenToHeart() {
        apply(kStethoscope);
        play(0.5F);
        snap("checkup-heart");
        play(3.2F);
    }

    // Two taps are needed, each after the arrow has appeared. The first changes the picture, which
    // is why the second looks for zhen2.png. It returns right after the second tap, before the
    // viewer opens, and a test below uses that gap.
    void drawBlood() {
        apply(kNeedle);
        for (const char* syringe : {kNeedle, "zhen2.png"}) {
            waitFor(kArrow);
            snap(std::string("checkup-") + syringe);
            tap(syringe);
        }
    }

    void testBlood() {
        drawBlood();
        play(0.85F);
        snap("checkup-microscope");
        waitFor<KP_BloodTestScene>();
        lookAndGoBack("checkup-blood");
    }

    void spreadGel() {
        apply(kGel);
        // The hand's place is read once, before the drag. The stroke then runs 60 points to the
        // right from there.
        const Vec2 belly = waitFor("shou_1.png")->worldBox().centre();
        snap("checkup-gel");
        drag(belly, belly + Vec2{60, 0});
        play(2.2F);
    }

    void scanBaby() {
        apply(kProbe);
        waitFor<KP_BUltrasoundTestScene>();
        lookAndGoBack("checkup-ultrasound");
    }

    // Serves both viewers. The pull of 22 points each way is about 31 long, well past the 10
    // points that the joystick test finds to be inside the dead zone, so the lens must have left
    // the middle of the window.
    void lookAndGoBack(const std::string& shot) {
        const Vec2 knob = the(kKnob)->worldBox().centre();
        drag(knob, knob - Vec2{22, 22}, 8);
        play(0.4F);
        snap(shot);
        EXPECT_NE(the(kLens)->position(), windowSize().centre());
        tap("back1.png");
        waitFor<KP_CheckUpScene>();
    }

    // The order is fixed, because a tool can't be dragged before the one ahead of it is done.
    // Afterwards four steps are ticked and the monitor's turn has come.
    void useTheFreeTools() {
        listenToHeart();
        testBlood();
        spreadGel();
        scanBaby();
    }
};

/// For what does not depend on the screen's shape.
class CheckUpRules : public CheckUp {};

} // namespace

ON_EVERY_SCREEN(CheckUp);
// This suite has a single shape, named after its size. Literal points in its tests rely on it:
// (320, 480) is the middle of a 640x960 window.
INSTANTIATE_TEST_SUITE_P(Phone, CheckUpRules, testing::Values(kScreenShapes[0]), [](const auto&) { return "640x960"; });

// The sums are chosen to meet: 20 coins earned, 20 spent on the monitor during the first visit,
// then four visits at 10 each leave 40.
TEST_P(CheckUp, FromLaunchEachPatientIsExaminedAndPaysTenCoins) {
    launch();
    coins::earn(20);
    play(1);
    tap("pt_start1.png");

    for (int patient = 1; patient <= 4; ++patient) {
        SCOPED_TRACE(patient);
        sendIn(patient);
        EXPECT_TRUE(sees(format("nv%d.png", patient)));
        EXPECT_EQ(the("ui_ad.png")->worldBox().width, windowSize().width);
        EXPECT_LT(the(kNeedle)->y(), the("tuopan1.png")->worldBox().top()) << "the tools lie on the tray";
        snap(format("checkup-patient%d", patient));

        useTheFreeTools();
        for (const char* leftover : {"yanxue1.png", "yaogao4.png", "tip_cku_4.png", kMarker, kNext}) {
            EXPECT_FALSE(sees(leftover)) << leftover;
        }
        EXPECT_EQ(the(kNeedle)->position(), windowSize().at(0.3F, 0.2F));
        EXPECT_EQ(the(kNeedle)->rotation(), 0);
        // Only the first patient finds the monitor locked. It can't be dragged even though the
        // four free steps are done, and buying it empties the purse. Later patients find it
        // bought.
        if (patient == 1) {
            EXPECT_FALSE(canDrag(kMonitor));
            buy(kMonitor);
            EXPECT_EQ(find<CoinBar>()->text(), "0");
        }
        use(kMonitor, kMarker);
        play(0.9F);
        snap("checkup-monitor");
        play(3);
        EXPECT_EQ(ticks(), 5);
        EXPECT_FALSE(sees(kSkip));
        EXPECT_FALSE(sees("tainxin2.png"));

        // Five ticks pay 10 through this button, while leaving early after two pays 2, so the pay
        // is not a fixed rate for each tick.
        EXPECT_EQ(leaveAndGetPaid(kNext), 10);
        waitFor<KP_HallScene>();
    }
    // The second launch shows that the balance outlives the running game, not just the scene.
    launch();
    EXPECT_EQ(coins::balance(), 40);
}

TEST_P(CheckUp, EachToolIsTakenOnAnyPartOfItsMarker) {
    forEachPlacing([this] {
        enterRoom(1, 20);
        useTheFreeTools();
        // A monitor bought in an earlier round stays bought, so the purchase is made only while
        // the padlock is there.
        if (sees(kPadlock)) {
            buy(kMonitor);
        }
        apply(kMonitor);
        play(4);
        EXPECT_EQ(ticks(), 5);
    });
}

TEST_P(CheckUpRules, SkipPaysOnlyTheToolsThatWereUsed) {
    enterRoom();
    listenToHeart();
    testBlood();
    EXPECT_EQ(leaveAndGetPaid(kSkip), 2);
}

TEST_P(CheckUpRules, NoViewerOpensBehindTheQuestionWhetherToSkip) {
    enterRoom();
    listenToHeart();
    drawBlood();
    // The tap falls between the second syringe tap and the opening of the viewer. During the next
    // three seconds no second scene may be pushed, and closing the question must let the delayed
    // viewer open.
    tap(kSkip);
    play(3);
    EXPECT_EQ(director().sceneCount(), 1);
    tap("x1.png");
    waitFor<KP_BloodTestScene>(2);
}

TEST_P(CheckUpRules, MonitorBoughtEarlyWaitsItsTurnAndStaysBought) {
    // The purse is one coin short of the price of 20, so the attempt must leave both padlock and
    // balance alone. With 6 more it holds 25, and the purchase leaves the 5 that the next launch
    // must find.
    enterRoom(1, 19);
    buy(kMonitor);
    tap("x1.png");
    EXPECT_TRUE(sees(kPadlock));
    EXPECT_EQ(coins::balance(), 19);

    coins::earn(6);
    coins::announce();
    EXPECT_EQ(find<CoinBar>()->text(), "25");
    buy(kMonitor);
    EXPECT_FALSE(sees(kPadlock));
    // Being bought is not enough: the monitor becomes draggable only after the four free tools, as
    // the end of this test shows.
    EXPECT_FALSE(canDrag(kMonitor));

    launch();
    EXPECT_EQ(coins::balance(), 5);
    enterRoom();
    EXPECT_FALSE(sees(kPadlock));
    useTheFreeTools();
    EXPECT_TRUE(canDrag(kMonitor));
}

TEST_P(CheckUpRules, ToolOnACordKeepsToItsRangeAndGoesHomeWhenLetGo) {
    enterRoom();
    const Node* tool = pickUp(kStethoscope);
    const Vec2 home = tool->position();
    EXPECT_TRUE(sees("tip_cku_1.png"));
    carry(tool, {600, 0});
    // Both carries aim outside the range. The height is clamped, at 96 below and at 0.99 of the
    // tool's own height above.
    EXPECT_FLOAT_EQ(tool->y(), 96);
    carry(tool, {600, 900});
    EXPECT_FLOAT_EQ(tool->y(), 0.99F * tool->height());

    letGo();
    play(0.4F);
    EXPECT_EQ(tool->position(), home);
    EXPECT_FALSE(sees(kMarker) || sees("tip_cku_1.png"));
    EXPECT_TRUE(canDrag(kStethoscope));
    EXPECT_FALSE(canDrag(kNeedle));
}

TEST_P(CheckUpRules, WhileAToolWorksTheNotebookAndTheLockDoNothing) {
    enterRoom(1, 50);
    use(kStethoscope, kMarker);
    openNotebook();
    tap(kPadlock);
    EXPECT_EQ(the(kNotebook)->scaleX(), 0.2F);
    EXPECT_FALSE(find<KP_CoinsNotEnoughDialog>());
    EXPECT_EQ(ticks(), 0);

    // Taking the sounds also empties the journal. The first check therefore covers the time at
    // work, and the second only the three seconds after it, which must be silent.
    play(4);
    EXPECT_THAT(takeSounds(), Contains("xintiao.mp3").Times(AllOf(Ge(3), Le(4))));
    play(3);
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
}

TEST_P(CheckUpRules, NeedleTakenBeforeTheStethoscopeIsBackLandsOnlyOnTheArm) {
    enterRoom();
    use(kStethoscope, kMarker);
    const Vec2 chest = the("nv1.png")->toWorld({290, 358});
    // The step is ticked before the stethoscope is home. In that interval the needle can already
    // be picked up, but its marker is not shown yet.
    playUntil([this] { return ticks() == 1; });
    const Node* needle = pickUp(kNeedle);
    EXPECT_FALSE(sees(kMarker));

    putOn(needle, chest);
    play(1);
    EXPECT_FALSE(sees("yanxue1.png"));
    EXPECT_TRUE(sees("tip_cku_2.png"));

    putOn(needle, the(kMarker)->worldBox().centre());
    waitFor(kArrow, 1);
    // The needle's position is compared with a window point, so this takes the needle's parent to
    // lie at the window's origin.
    EXPECT_EQ(needle->position(), the("nv1.png")->toWorld({76, 240}));
}

TEST_P(CheckUpRules, OnlyTheToolAtWorkFreesTheRoom) {
    enterRoom();
    use(kStethoscope, kMarker);
    play(0.5F);
    tap(kSkip); // Holds the stethoscope on her chest, while its step is ticked all the same.
    play(4);
    tap("x1.png");

    // The needle is taken and dropped while the stethoscope is still busy. Its return home must
    // not count as the end of that work, so the second pick-up shows no marker until the
    // stethoscope is back in its place.
    pickUp(kNeedle);
    letGo();
    play(0.5F);
    pickUp(kNeedle);
    EXPECT_FALSE(sees(kMarker));
    waitFor(kMarker, 3);
    EXPECT_EQ(the(kStethoscope)->position(), windowSize().at(0.8F, 0.2F));
}

TEST_P(CheckUpRules, NotebookFinishesItsWayWhateverInterruptsIt) {
    enterRoom();
    auto* notebook = find<Notebook>();
    const Vec2 home = notebook->position();

    tap(kNotebook);
    // Four ticks leave the notebook halfway open, so the wiggle meets a movement that is still
    // running. It must still end at full size and upright.
    step(4);
    notebook->wiggle(); // As a tick does.
    play(1);
    snap("checkup-notebook");
    EXPECT_EQ(notebook->scaleX(), 1);
    EXPECT_EQ(notebook->rotation(), 0);

    tap("ts_tsb_3.png");
    step(4);
    // The second tap comes while the notebook is closing and must neither restart nor stop that
    // movement.
    tap("ts_tsb_3.png");
    play(0.3F);
    EXPECT_EQ(notebook->position(), home);
    EXPECT_TRUE(notebook->isEnabled());
    EXPECT_FALSE(sees("ts_tsb_3.png"));
}

TEST_P(CheckUpRules, PatientBlinksAndHerExpressionsPass) {
    enterRoom(3);
    waitFor("nv3_yanyou2.png", 5);
    EXPECT_TRUE(sees("nv3_yanzuo2.png"));

    // The list needs one common type, so both member functions must keep the same signature.
    for (const auto& [express, brow] : {std::pair{&KP_CheckUpScene::playSmileAction, "nv3_meiyou2.png"},
                                        std::pair{&KP_CheckUpScene::playTongkuAction, "nv3_meiyou3.png"}}) {
        (find<KP_CheckUpScene>()->*express)();
        waitFor(brow, 0.4F);
        EXPECT_FALSE(sees("nv3_zui1.png"));
        play(1.1F);
        EXPECT_TRUE(sees("nv3_zui1.png") && sees("nv3_meiyou1.png"));
    }
}

TEST_P(CheckUpRules, JoystickSteersTheLensWithinItsBounds) {
    open("KP_BUltrasoundTestScene");
    const Node* knob = waitFor(kKnob);
    const Node* lens = the(kLens);
    const Vec2 rest = knob->worldBox().centre();
    takeSounds();

    down(rest);
    move(rest + Vec2{10, 0});
    step(5);
    EXPECT_EQ(lens->position(), Vec2(320, 480)) << "inside the dead zone";
    move(rest + Vec2{20, -20});
    // Five steps with the knob at (20, -20) take the lens 60 points along each axis, from (320,
    // 480) to (380, 420).
    step(5);
    EXPECT_EQ(lens->position(), Vec2(380, 420));
    move(rest + Vec2{20, -200});
    EXPECT_EQ(knob->worldBox().centre(), rest + Vec2(20, -20)) << "a move out of the circle is refused whole";
    play(2);
    const Vec2 stopped = lens->position(); // Where the glass meets the screen's corner.
    step(5);
    EXPECT_EQ(lens->position(), stopped);
    EXPECT_GT(stopped.x, 380);
    EXPECT_LT(stopped.y, 420);

    up(rest);
    step(3);
    tap(knob->worldBox().centre()); // A second release, before the knob is back from the first.
    play(2);
    EXPECT_EQ(knob->worldBox().centre(), rest);
    EXPECT_THAT(takeSounds(), Contains("machine1.mp3").Times(3));

    // The two panels must stay one panel height apart on each tick, or a gap or an overlap would
    // show. The absolute value is taken because either may be the upper one.
    for (int tick = 0; tick < 70; ++tick, step()) {
        const auto panels = findAll("bc3.png");
        EXPECT_NEAR(std::abs(panels.at(0)->y() - panels.at(1)->y()), panels[0]->height(), 0.01F);
    }
}

TEST_P(CheckUp, BloodCellsDriftAndPulseAllOverTheScreen) {
    open("KP_BloodTestScene");
    const auto cells = findAll<KP_SpriteClass>();
    // An assertion that ends the test, since the lines below use the first cell and would have
    // none to read in an empty list.
    ASSERT_THAT(cells, SizeIs(AllOf(Ge(30), Le(38))));
    std::vector<Vec2> starts;
    std::ranges::transform(cells, std::back_inserter(starts), &Node::position);

    // The pulse is sampled near its two ends: 0.8 after 2.4 seconds and full size again after 4.7
    // in all.
    play(2.4F);
    EXPECT_NEAR(cells.front()->scaleX(), 0.8F, 0.015F);
    play(2.3F);
    EXPECT_NEAR(cells.front()->scaleX(), 1, 0.015F);
    play(30);
    const Rect screen{Vec2{}, windowSize()};
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_NE(cells[cell]->position(), starts[cell]) << "every cell drifts, also one that began near an edge";
        EXPECT_TRUE(cells[cell]->parent()->localBox().contains(cells[cell]->position()));
        EXPECT_TRUE(screen.contains(cells[cell]->parent()->toWorld(cells[cell]->position())));
    }
}

/*
 * Tests the timed bonus, from its odds to the payout, and the two tools that answer to the
 * device's acceleration. Bonus cases write a claim count and a start time into the settings, open
 * the hall, and then follow the countdown, the boxes and the coin balance. Motion cases feed in
 * readings tick by tick and count what the tools report to the fixture as their delegate.
 */
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "kit_sprite/VXBonusMenuItem.h"
#include "kit_sprite/VXPourOutAccelerateSprite.h"
#include "kit_sprite/VXShakeAccelerateSprite.h"
#include "kit_sprite/VX_BonusLayer.h"
#include "support/GameTest.h"

#include <map>

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Bonus : public ShapedGameTest {
  protected:
    /// Opens the hall with its bonus button, that long into the wait that follows that many gifts.
    void enter(int claims, int secondsWaited) {
        launch();
        settings().set(timed_bonus::kClaimsKey, claims);
        // The start is moved back from the present, so a wait of a day can be entered two seconds
        // before its end.
        settings().save(setting::kBonusStartTime, static_cast<double>(currentTime() - secondsWaited));
        open("VXBonusMenuItem");
    }
    // Answers "none" if no label is on screen, so a comparison fails with a readable text and not
    // on a null pointer.
    std::string countdown() { return find<Label>() ? find<Label>()->text() : "none"; }
};

class Motion : public GameTest, public VXPourOutAccelerateSpriteDelegate, public VXShakeAccelerateSpriteDelegate {
  protected:
    void didPourOutSpriteRotate(float degrees) override { reportedAngle = degrees; }
    void didStartPourOut(VXPourOutAccelerateSprite* /*sprite*/) override { ++pours; }
    void didShakeSprite(VXShakeAccelerateSprite* /*sprite*/) override { ++shakes; }

    // Opening the screen again gives another bottle, so the pointer has to be fetched anew each
    // time.
    VXPourOutAccelerateSprite* openBottle() {
        open("VXPourOutAccelerateSprite");
        return waitFor<VXPourOutAccelerateSprite>();
    }
    // The reading stays in force after the ticks have run, until another hold replaces it.
    void hold(Acceleration reading, int ticks) {
        driver().runtime().setAcceleration(reading);
        step(ticks);
    }

    float reportedAngle = 0;
    int pours = 0;
    int shakes = 0;
};

/// How many of the hundred rolls pay each amount.
std::map<int, int> oddsAfter(int claims) {
    std::map<int, int> odds;
    // Rolls run from 1 to 100 inclusive, so each count is also a percentage. The map sorts by
    // coins, which is the order the expectations list them in.
    for (int roll = 1; roll <= 100; ++roll) {
        ++odds[timed_bonus::prizeFor(claims, roll).coins];
    }
    return odds;
}

} // namespace

ON_EVERY_SCREEN(Bonus);

TEST(BonusRules, OddsDependOnTheGiftsAlreadyClaimed) {
    EXPECT_THAT(oddsAfter(0), ElementsAre(Pair(10, 50), Pair(30, 50)));
    EXPECT_THAT(oddsAfter(1), ElementsAre(Pair(50, 100)));
    EXPECT_THAT(oddsAfter(2), ElementsAre(Pair(10, 50), Pair(30, 30), Pair(50, 20)));
}

TEST_P(Bonus, CountsDownPaysOnceAndStartsTheNextWait) {
    // After one claim every roll pays 50, so the final balance is certain although the prize is
    // drawn by chance.
    enter(1, 86400 - 2);
    EXPECT_EQ(countdown(), "00:00:02");
    tap("bonus/b3.png");
    EXPECT_FALSE(find<VX_BonusLayer>());
    play(1.2F);
    EXPECT_EQ(countdown(), "00:00:01");
    play(1);
    snap("bonus-ready");
    EXPECT_TRUE(sees("bonus/b4.png"));

    tap("bonus/b1.png");
    play(0.6F);
    const auto boxes = findAll("bonus/box1.png");
    ASSERT_EQ(boxes.size(), 3);
    tap(boxes[2]->worldBox().centre());
    // The second box is tapped while the first is being opened; the claim count must rise by one
    // only, from 1 to 2.
    tap(boxes[0]->worldBox().centre());
    EXPECT_EQ(settings().getInt(timed_bonus::kClaimsKey), 2);
    play(2.2F);
    snap("bonus-paid");
    EXPECT_EQ(the("bonus/box4.png")->worldBox().centre(), windowSize().centre());
    EXPECT_TRUE(sees("bonus/box2.png") && sees("bonus/box3.png")) << "the prizes that were missed";

    playUntil([this] { return !find<VX_BonusLayer>(); }, 3);
    EXPECT_EQ(coins::balance(), 50);
    // The prefix allows any remaining time from 23:59:50 to 23:59:59, since the animation takes a
    // few seconds of the new wait.
    EXPECT_THAT(countdown(), testing::StartsWith("23:59:5"));
    EXPECT_FALSE(sees("bonus/b4.png"));
}

TEST_P(Bonus, OneOrTwoBoxesStandAboutTheMiddleAndPay) {
    for (const std::vector<float>& shares : {std::vector{0.5F}, {0.3F, 0.7F}}) {
        enter(1, 0);
        // The balance carries over from one round to the next, so the payout is measured as a
        // difference.
        const int before = coins::balance();
        director().runningScene()->addChild(VX_BonusLayer::create(std::ssize(shares)), 50);
        play(0.6F);
        const auto boxes = findAll("bonus/box1.png");
        ASSERT_EQ(boxes.size(), shares.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(boxes[i]->worldBox().centre().x, shares[i] * windowSize().width, 0.01F);
        }
        tap("bonus/box1.png");
        playUntil([this] { return !find<VX_BonusLayer>(); }, 5);
        EXPECT_EQ(coins::balance(), before + 50);
    }
}

TEST_P(Bonus, TheBoxesLeaveTheMothersFaceInSight) {
    enter(1, 0);
    play(3); // She has come to the counter.
    director().runningScene()->addChild(VX_BonusLayer::create(3), 50);
    play(0.6F);
    float chin = 0; // The lowest of her eyes and mouth.
    // Looks through the visible pictures for the parts of her face and keeps the lowest bottom
    // edge; 0 means none found yet, which the assertion after the loop rules out.
    for (const Node* node : driver().visibleNodes()) {
        const std::string_view picture = node->picture();
        if (picture.starts_with("nv") &&
            (picture.find("_zui") != picture.npos || picture.find("_yan") != picture.npos)) {
            chin = chin == 0 ? node->worldBox().y : std::min(chin, node->worldBox().y);
        }
    }
    ASSERT_GT(chin, 0);
    for (const Node* box : findAll("bonus/box1.png")) {
        EXPECT_LT(box->worldBox().top(), chin);
    }
}

TEST_P(Bonus, ButtonFollowsTheSavedClock) {
    // What is left is 3725 s = 3600 + 2 * 60 + 5.
    enter(3, 86400 - 3725);
    EXPECT_EQ(countdown(), "01:02:05");

    // Taking the clock's starting time from the present leaves a stored start near zero, which
    // counts as no wait begun. The first wait is an hour, not a day.
    enter(0, static_cast<int>(*options.startTime));
    EXPECT_EQ(countdown(), "01:00:00") << "a wait that had not started starts now";

    // Minus five seconds waited puts the start five seconds into the future.
    enter(3, -5);
    EXPECT_TRUE(sees("bonus/b1.png")) << "the device's clock was set back";

    // The wait is over, yet after ten claims there is no button at all.
    enter(10, 86400);
    EXPECT_FALSE(find<VXBonusMenuItem>());
}

TEST_F(Motion, BottleFollowsTheTiltUntilItPoursOnce) {
    auto* bottle = openBottle();
    bottle->setDelegate(this);
    hold({.x = -0.06}, 20);
    EXPECT_EQ(reportedAngle, 0) << "too slight to count";
    // Ten ticks turn the bottle by 20 degrees, so it follows at 2 degrees a tick and does not jump
    // to its target.
    hold({.x = -0.5}, 10);
    EXPECT_EQ(reportedAngle, -20);
    hold({.x = -0.1}, 40);
    EXPECT_NEAR(reportedAngle, -30, 2);
    EXPECT_EQ(pours, 0);

    // One tick is enough to set the target beyond the pouring point. The bottle goes on to -88
    // under the opposite tilt, and the later tap must not add a second pour.
    hold({.x = -0.5}, 1);
    hold({.x = 0.5}, 60); // Tilting back leaves the target where it is.
    EXPECT_EQ(bottle->rotation(), -88);
    tap("yanyaoshui.png");
    play(1);
    EXPECT_EQ(pours, 1);
}

TEST_F(Motion, BottlePoursOnATapAndItsHintSwingsUntilStopped) {
    auto* bottle = openBottle();
    bottle->setDelegate(this);
    tap(Vec2{20, 20}); // Once the screen has settled, 0.3 s after it came.
    step(32);
    EXPECT_EQ(bottle->rotation(), 0);
    EXPECT_NEAR(the("qmvr_gj_zsjt.png")->rotation(), -30, 1) << "on its way back from 40";
    bottle->stopAccelerateTipAction();
    EXPECT_FALSE(sees("qmvr_gj_zsjt.png"));

    // Two quick taps must give one pour, reported between 0.8 s and 1.2 s later.
    tap("yanyaoshui.png");
    tap("yanyaoshui.png");
    play(0.8F);
    EXPECT_EQ(pours, 0);
    play(0.4F);
    EXPECT_EQ(bottle->rotation(), -90);
    EXPECT_EQ(pours, 1);
}

TEST_F(Motion, ShakeIsReportedEveryTickFromOneAndAHalfG) {
    open("VXShakeAccelerateSprite");
    auto* powder = waitFor<VXShakeAccelerateSprite>();
    powder->setDelegate(this);
    // The vector's length is about 2.58, well over 1.5, so the limit applies to each axis alone
    // and not to the total.
    hold({.x = 1.49, .y = -1.49, .z = 1.49}, 10);
    EXPECT_EQ(shakes, 0);
    EXPECT_NEAR(powder->y() - the("qmvr_gj_jt_1.png")->y(), 10, 1);
    hold({.z = -1.5}, 3);
    EXPECT_EQ(shakes, 3);

    // Back on stage it no longer listens, and must not go on reporting its last reading.
    director().pushScene(Scene::create());
    // The reading drops to zero while the covered powder is not listening, so a stale -1.5 would
    // show up as further shakes after the pop.
    hold({}, 1);
    director().popScene();
    powder->stopAccelerateTipAction();
    step(3);
    EXPECT_EQ(shakes, 3);
    EXPECT_FALSE(sees("qmvr_gj_jt_2.png"));
}

TEST_F(Motion, ToolsWorkWithoutADelegate) {
    auto* bottle = openBottle();
    hold({.x = -2}, 60);
    EXPECT_EQ(bottle->rotation(), -88);

    // Levels the device first; otherwise the reading of -2 would tilt the next bottle before the
    // tap is tried.
    hold({}, 1);
    bottle = openBottle();
    tap("yanyaoshui.png");
    play(1);
    EXPECT_EQ(bottle->rotation(), -90);

    open("VXShakeAccelerateSprite");
    hold({.x = -2}, 5);
}

/*
 * Feeds acceleration readings and taps to the pouring bottle and the shaken powder, one tick at a
 * time. The fixture is the delegate of both, so their reports end up in its angle and counters. A
 * test opens a tool's screen, sets the delegate and then alternates readings with checks; the last
 * one leaves the delegate out.
 */
#include "kit_sprite/VXPourOutAccelerateSprite.h"
#include "kit_sprite/VXShakeAccelerateSprite.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Motion : public GameTest, public VXPourOutAccelerateSpriteDelegate, public VXShakeAccelerateSpriteDelegate {
  protected:
    void didPourOutSpriteRotate(float degrees) override { reportedAngle = degrees; }
    void didStartPourOut(VXPourOutAccelerateSprite* /*sprite*/) override { ++pours; }
    void didShakeSprite(VXShakeAccelerateSprite* /*sprite*/) override { ++shakes; }

    VXPourOutAccelerateSprite* openBottle() {
        open("VXPourOutAccelerateSprite");
        return waitFor<VXPourOutAccelerateSprite>();
    }
    // Sets the reading and then runs the ticks; the reading outlasts the call.
    void hold(Acceleration reading, int ticks) {
        driver().runtime().setAcceleration(reading);
        step(ticks);
    }

    float reportedAngle = 0;
    int pours = 0;
    int shakes = 0;
};

} // namespace

TEST_F(Motion, BottleFollowsTheTiltUntilItPoursOnce) {
    auto* bottle = openBottle();
    bottle->setDelegate(this);
    hold({.x = -0.06}, 20);
    EXPECT_EQ(reportedAngle, 0) << "too slight to count";
    hold({.x = -0.5}, 10);
    EXPECT_EQ(reportedAngle, -20);
    // A slighter tilt gives a nearer target, about -30, where the bottle settles however long it
    // is held.
    hold({.x = -0.1}, 40);
    EXPECT_NEAR(reportedAngle, -30, 2);
    EXPECT_EQ(pours, 0);

    hold({.x = -0.5}, 1);
    // From about -30 to -88 takes some 29 ticks at 2 degrees each, so 60 leave room to arrive.
    hold({.x = 0.5}, 60); // Tilting back leaves the target where it is.
    EXPECT_EQ(bottle->rotation(), -88);
    tap("yanyaoshui.png");
    play(1);
    EXPECT_EQ(pours, 1);
}

TEST_F(Motion, BottlePoursOnATapAndItsHintSwingsUntilStopped) {
    auto* bottle = openBottle();
    bottle->setDelegate(this);
    // This tap misses the bottle, which therefore stays at 0.
    tap(Vec2{20, 20}); // Once the screen has settled, 0.3 s after it came.
    step(32);
    EXPECT_EQ(bottle->rotation(), 0);
    EXPECT_NEAR(the("qmvr_gj_zsjt.png")->rotation(), -30, 1) << "on its way back from 40";
    bottle->stopAccelerateTipAction();
    EXPECT_FALSE(sees("qmvr_gj_zsjt.png"));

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
    // Three axes just under the limit must not add up to a shake.
    hold({.x = 1.49, .y = -1.49, .z = 1.49}, 10);
    EXPECT_EQ(shakes, 0);
    EXPECT_NEAR(powder->y() - the("qmvr_gj_jt_1.png")->y(), 10, 1);
    // A negative reading counts as well, and each of the three ticks gives one report.
    hold({.z = -1.5}, 3);
    EXPECT_EQ(shakes, 3);

    // Back on stage it no longer listens, and must not go on reporting its last reading.
    director().pushScene(Scene::create());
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

    // Clears the strong tilt, so that the next bottle is turned by the tap alone.
    hold({}, 1);
    bottle = openBottle();
    tap("yanyaoshui.png");
    play(1);
    EXPECT_EQ(bottle->rotation(), -90);

    open("VXShakeAccelerateSprite");
    hold({.x = -2}, 5);
}

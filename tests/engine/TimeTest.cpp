/*
 * Checks how actions, timers, notifications and scene changes behave as time advances in ticks of
 * a sixtieth of a second. Tests attach work to nodes on the stage, step a set number of ticks and
 * compare exact counts, positions or the order of calls. Several change the tree, the timers or
 * the observers from inside a callback, which the engine has to survive while it is still going
 * through them.
 */
#include "engine/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Counter : Node {
    std::function<void()> onFire;
    int fired = 0;

    void fire(float /*seconds*/) {
        // Counts before calling onFire, so the callback may reschedule or unschedule this very
        // timer without losing the count.
        ++fired;
        if (onFire) {
            onFire();
        }
    }
};

class Time : public EngineTest {
  protected:
    Time() {
        for (const char* picture : {"coin.png", "coin_1.png", "coin_2.png"}) {
            addPicture(picture, {8, 8}, kWhite, kWhite);
        }
    }
};

TEST_F(Time, AWholeNumberOfTicksEndsOnThatTickAndOnItsTarget) {
    // These durations have no exact float form except 45, so a plain running sum could end a tick
    // early or late.
    for (const auto& [seconds, ticks] : {std::pair{0.1F, 6}, {0.3F, 18}, {0.7F, 42}, {45.0F, 2700}}) {
        auto* node = place(stage, create<Counter>(), {0.1, 0.7});
        const Vec2 goal{-333.3, 1e-3};
        node->run(together(moveTo(seconds, goal), scaleTo(seconds, 0.3F), rotateTo(seconds, -20), fadeTo(seconds, 7)));
        node->scheduleOnce(&Counter::fire, seconds);
        step(ticks - 1);
        EXPECT_NE(node->position(), goal);
        EXPECT_EQ(node->fired, 0);
        step();
        // Compared exactly: the last tick must set the target itself, not a sum that comes close
        // to it.
        EXPECT_EQ(std::tuple(node->position(), node->scaleY(), node->rotation(), node->opacity(), node->fired),
                  std::tuple(goal, 0.3F, -20.0F, 7, 1));
    }
}

TEST_F(Time, FractionsOfATickCarryOverWithoutDrift) {
    auto* node = stage->addChild(create<Counter>());
    int rounds = 0;
    node->run(forever(wait(0.01F), wait(0.015F), [&] { ++rounds; }));
    node->schedule(&Counter::fire, 0.025F);
    step(600);
    // 600 ticks are 10 s, and 10 / 0.025 = 400. A round lasts one and a half ticks, so dropping
    // the remainder each time would stretch it to two and give 300.
    EXPECT_EQ(rounds, 400);
    EXPECT_EQ(node->fired, 400);
}

TEST_F(Time, MovesAddUp) {
    auto* node = stage->addChild(Node::create());
    node->run(jumpTo(1, {0, 40}, 30, 2));
    // Both actions change the position at once, so each must add its own share: (0, 40) + (100,
    // 0).
    node->run(moveBy(0.5F, {100, 0}));
    play(1);
    EXPECT_NEAR((node->position() - Vec2{100, 40}).length(), 0, 1e-3);
}

TEST_F(Time, FramesAreShownInTurnAndThePictureCanBeRestored) {
    auto* sprite = addSprite(stage, "coin.png");
    sprite->run(animate(0.05F, {"coin_1.png", "coin_2.png"}, AnimationEnd::RestorePicture));
    std::vector<std::string_view> shown;
    for (int tick = 0; tick < 3; ++tick) {
        // A frame lasts three ticks, so looking after ticks 2, 4 and 6 finds the first, the second
        // and then the restored picture.
        step(2);
        shown.push_back(sprite->picture());
    }
    EXPECT_THAT(shown, ElementsAre("coin_1.png", "coin_2.png", "coin.png"));
}

TEST_F(Time, SchedulingAgainKeepsTheOneTimerAndItsElapsedTime) {
    auto* node = stage->addChild(create<Counter>());
    node->schedule(&Counter::fire, 1);
    step(20);
    // The 20 ticks already waited still count, so 10 more complete the new half second. Starting
    // afresh would give no call yet.
    node->schedule(&Counter::fire, 0.5F);
    step(10);
    EXPECT_EQ(node->fired, 1);

    node->onFire = [&] {
        node->unschedule(&Counter::fire);
        // A delay of 0 means the next tick, not the current one, which keeps this from looping
        // forever. The timer fires at tick 30 of the 33, and then on each of the last three: 1 + 1
        // + 3 = 5.
        node->scheduleOnce(&Counter::fire, 0);
    };
    step(33);
    EXPECT_EQ(node->fired, 5) << "once more on time, and then once a tick";
}

TEST_F(Time, ACoveredSceneAPausedNodeAndTheBackgroundAllStandStill) {
    auto* node = stage->addChild(create<Counter>());
    node->schedule(&Counter::fire, 0);
    node->run(moveBy(1, {60, 0}));

    director().pushScene(Scene::create());
    step(5);
    director().popScene();
    node->pause();
    step(5);
    node->resume();
    runtime().enterBackground();
    step(5);
    runtime().enterForeground();
    step(3);
    // Of the 18 ticks, just the last three reach the node. At 60 units a second it moves one unit
    // in each.
    EXPECT_EQ(node->fired, 3);
    EXPECT_FLOAT_EQ(node->x(), 3);
}

TEST_F(Time, ACallbackMayRemoveItsParentAndWhatIsRemovedHearsNoMore) {
    auto* parent = stage->addChild(Node::create());
    auto* first = parent->addChild(create<Counter>());
    auto* second = parent->addChild(create<Counter>());
    std::vector<std::string> calls;
    first->run(
        [&] {
            // Removes the running node along with its parent. The node and this callback must
            // outlive the call, since the lines after it still use both.
            parent->removeFromParent();
            postNotification("news");
            calls.push_back(format("went on at %g", first->x()));
        },
        [&] { calls.emplace_back("next step"); });
    second->run([&] { calls.emplace_back("sibling's action"); });
    second->onFire = [&] { calls.emplace_back("sibling's timer"); };
    second->schedule(&Counter::fire, 0);
    second->observe("news", [&] { calls.emplace_back("sibling's observer"); });
    step(2);
    EXPECT_THAT(calls, ElementsAre("went on at 0"));
}

TEST_F(Time, ObserversMayComeAndGoWhileTheyAreTold) {
    auto* first = stage->addChild(Node::create());
    auto* second = stage->addChild(Node::create());
    std::string told;
    first->observe("news", [&] {
        first->stopObserving("news");
        // Observing the same name again replaces the old observer before its turn comes. The new
        // one waits for the next notification, so the first round tells "first" alone.
        second->observe("news", [&] { told += "new "; });
        told += "first ";
    });
    second->observe("news", [&] { told += "old "; });
    postNotification("news");
    postNotification("news");
    EXPECT_EQ(told, "first new ");
}

TEST_F(Time, ANodeTakesItsActionsToANewParent) {
    auto* node = stage->addChild(Node::create());
    bool done = false;
    // The move happens in the middle of the sequence and takes no time, so the wait still ends on
    // the sixth tick.
    node->run([&] { node->moveToParent(stage->addChild(Node::create())); }, wait(0.1F), [&] { done = true; });
    step(6);
    EXPECT_TRUE(done);
}

TEST_F(Time, TheStackChangesAtOnceAndTheStageAtTheNextTick) {
    director().pushScene(Scene::create());
    director().pushScene(Scene::create());
    director().popScene();
    auto* last = Scene::create();
    director().replaceScene(last);
    // The count already includes the replacement, two scenes in all, while the old stage keeps
    // running until the next tick.
    EXPECT_EQ(std::pair(director().sceneCount(), director().runningScene()), std::pair(2, stage));
    step();
    EXPECT_TRUE(last->isOnStage());
    EXPECT_FALSE(stage->isOnStage());
}

TEST_F(Time, ACoveredSceneStillHearsNewsButOneThatIsFadingAwayDoesNot) {
    std::string told;
    stage->observe("news", [&] { told += "covered "; });
    auto* leaving = Scene::create();
    leaving->addChild(Node::create())->observe("news", [&] { told += "left "; });
    director().pushScene(leaving);
    step();
    director().replaceScene(Scene::create(), {0.3F});
    // One tick into a change of 0.3 s, so the old scene is still on its way out when the news is
    // posted.
    step();
    postNotification("news");
    EXPECT_EQ(told, "covered ");
}

} // namespace

/*
 * Plays the bird game tick by tick and checks its score, clock, sounds and ending. A simple
 * autopilot picks a height from the things in sight and holds or lifts a finger to reach it, while
 * other tests put single things in the bird's way. Both rely on takeOff, which finds the scene and
 * the bird, passes the pop-up and drops the sounds made so far. The last test needs no scene and
 * counts the rolls that decide which things appear.
 */
#include "arcade/MiniGameUtil.h"
#include "arcade_games/bird_fly/MiniGameBirdFlyScene.h"
#include "support/MiniGameTest.h"

using namespace engine;
using bird_fly::Kind;
using testing::ElementsAre;

namespace {

constexpr auto own = &MiniGameUtil::getBirdFlyPath;

class BirdFly : public MiniGameTest {
  protected:
    void takeOff() {
        game = waitFor<MiniGameBirdFlyScene>();
        bird = &game->getBird();
        passStartPopUp();
        takeSounds();
    }

    /// One tick, with a finger on the screen or without.
    void fly(bool climbing) {
        // The exchange stores the new state and yields the old one, so a finger that was down is
        // lifted on the next tick even if the climb goes on, and is then put down afresh.
        if (std::exchange(holding, climbing)) {
            up(windowSize().centre());
        }
        if (climbing) {
            down(windowSize().centre());
        }
        step();
    }

    /// Towards the next heart or white balloon in sight, and under the next dark cloud.
    float bestHeight() {
        const BirdFlyElement* next = nullptr;
        for (const auto* thing : findAll<BirdFlyElement>()) {
            const bool matters = !isScenery(thing->getKind()) && thing->getKind() != Kind::BlackBalloon;
            const float ahead = thing->x() - bird->x();
            // Things up to 80 behind the bird still count, since they may not have been passed
            // completely; of all that qualify, the leftmost wins.
            if (matters && ahead > -80 && ahead < 0.75F * windowSize().width && (!next || thing->x() < next->x())) {
                next = thing;
            }
        }
        if (!next) {
            return 0.55F * windowSize().height;
        }
        // A dark cloud at 500 gives a height of 340, well under it, while a heart at 180 gives
        // 250, so that chasing low things does not lead the bird too far down.
        return next->getKind() == Kind::DarkCloud ? next->y() - 160 : std::max(next->y(), 250.0F);
    }

    /// Lets the bird meet one thing, this far above it, and gives the display time to catch up.
    void meet(Kind kind, float above = 0) {
        place(bird->parent(), create<BirdFlyElement>(*game, kind), bird->position() + Vec2{0, above});
        step(3);
    }

    int secondsShown() { return hudNumbers().front(); }

    MiniGameBirdFlyScene* game = nullptr;
    Bird* bird = nullptr;
    bool holding = false;
};

} // namespace

ON_EVERY_SCREEN(BirdFly);

TEST_P(BirdFly, ChasingHeartsOutlastsTheClockAndReachesTheTarget) {
    enterFromTitle(kBirdFlyGame);
    takeOff();
    for (int tick = 0; game->isPlaying(); ++tick) {
        // From 2200 points on the finger stays off, so the bird sinks and the run comes to an end.
        fly(game->getScore() < 2200 && bird->y() < bestHeight());
        if (tick % 400 == 180) {
            snap(format("bird%d", tick / 400));
        }
    }
    const Payout payout = collectPayout();
    EXPECT_GT(payout.score, targetScore) << "twenty seconds alone make less than 900";
    // Whole-number division: 1100 points pay 25 coins, and from 2200 on the payout stays at 50.
    EXPECT_EQ(payout.coins, std::min(50, payout.score * 50 / 2200));
}

TEST_P(BirdFly, AnIdlePlayerGlidesUntilTheTapAndThenSinks) {
    open("MiniGameBirdFlyScene");
    play(10);
    const Node* world = find<BirdFlyGameLayer>();
    EXPECT_NEAR(world->toWorld(find<Bird>()->position()).x, windowSize().width / 4, 4);
    // With the world layer at -400, the layer that holds this element has to be at -100.
    EXPECT_EQ(find<BirdFlyElement>()->parent()->x(), 0.25F * world->x()) << "the far scenery follows more slowly";

    takeOff();
    const Payout payout = collectPayout(2);
    EXPECT_THAT(payout.score, testing::AllOf(testing::Gt(35), testing::Lt(55))) << "the glide does not count";
}

TEST_P(BirdFly, PickUpsChangeTheClockOnceAndADarkCloudEndsTheFlight) {
    open("MiniGameBirdFlyScene");
    takeOff();
    meet(Kind::Heart, 65);
    EXPECT_EQ(secondsShown(), 22);
    meet(Kind::WhiteBalloon, 65); // A balloon has to be met more squarely.
    EXPECT_EQ(secondsShown(), 22);
    // The missed balloon is taken away so that it cannot be met after all and spoil the next
    // reading of the clock.
    findAll<BirdFlyElement>().back()->removeFromParent();
    meet(Kind::WhiteBalloon);
    EXPECT_EQ(secondsShown(), 23);
    meet(Kind::BlackBalloon);
    EXPECT_EQ(secondsShown(), 20);
    snap("bird-labels");

    meet(Kind::DarkCloud);
    snap("bird-stunned");
    const float stunnedAt = bird->x();
    meet(Kind::Heart);
    // The list is exact: four sounds for the four things that counted, and none for the missed
    // balloon or for the heart met after the dark cloud.
    EXPECT_THAT(takeSounds(),
                ElementsAre("WhackBoo_time.mp3", "WhackBoo_normal.mp3", "WhackBoo_baohu.mp3", "WhackBoo_boom.mp3"));
    fly(true);
    playUntil([this] { return isGameOver(); }, 2);
    EXPECT_EQ(bird->x(), stunnedAt);
    EXPECT_TRUE(sees(own("n4.png")));
}

TEST_P(BirdFly, ControlDoesNotComeBackOnceTimeHasRunOut) {
    open("MiniGameBirdFlyScene");
    takeOff();
    // A black balloon costs three seconds, as the drop from 23 to 20 in the test above shows, so
    // seven of them take 21 and use up the whole clock.
    for (int met = 0; met < 7; ++met) {
        meet(Kind::BlackBalloon);
    }
    meet(Kind::Heart);
    EXPECT_EQ(secondsShown(), 1);
    for (int tick = 0; tick < 90; ++tick) {
        fly(true);
    }
    EXPECT_TRUE(isGameOver());
}

TEST(BirdFlyRules, TheMixGetsHarsherWithDistance) {
    // How many of the 99 rolls give hearts, white balloons, black balloons and dark clouds.
    const std::map<int, std::array<int, 4>> mixes{
        {0, {99, 0, 0, 0}},      {4000, {99, 0, 0, 0}},    {4001, {40, 59, 0, 0}},    {6000, {40, 59, 0, 0}},
        {6001, {25, 25, 49, 0}}, {10000, {25, 25, 49, 0}}, {10001, {20, 20, 20, 39}},
    };
    for (const auto& [distance, expected] : mixes) {
        std::array<int, 4> mix{};
        for (int roll = 1; roll <= bird_fly::kHighestRoll; ++roll) {
            // The kind serves as the index, so the columns of the table follow the order of Kind,
            // and at() throws for a kind outside the first four. The distances sit on both sides
            // of each change: 4000 still gives hearts alone, 4001 brings white balloons.
            ++mix.at(static_cast<std::size_t>(bird_fly::kindOfGroup(distance, roll)));
        }
        EXPECT_EQ(mix, expected) << distance;
    }
}

/*
 * Casts the hook of the fishing game at swimming fish, shells and empty water, and checks what
 * bites, what it scores and how the swing resumes. The line passes from swinging through the cast
 * to reeling and back, and the tests wait on those states rather than on fixed times where they
 * can. Some tests add their own fish or shell and move it onto the hook, so that the outcome
 * doesn't hang on what swims by. The prize and sea measures are checked without a screen.
 */
#include "arcade/MiniGameUtil.h"
#include "arcade_games/fishing/BubbleTag.h"
#include "arcade_games/fishing/FishTag.h"
#include "arcade_games/fishing/MiniGameFishingScene.h"
#include "arcade_games/fishing/ShellTag.h"
#include "support/MiniGameTest.h"

#include <cmath>

using namespace engine;
using namespace fishing;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr auto own = &MiniGameUtil::getFishingPath;

class Fishing : public MiniGameTest {
  protected:
    void begin() {
        startScreen("MiniGameFishingScene");
        game = find<MiniGameFishingScene>();
    }

    FishingLine& line() { return game->getLine(); }
    const Sprite* hook() { return line().getHook(); }
    void cast() { tap(windowSize().at(0.5F, 0.3F)); }

    /// Whether a cast made now would meet a fish, if all keep their course.
    bool isFishInTheWay() {
        // The height of the line's picture serves as the distance that the hook travels in a tick.
        const float castSpeed = the(own("xian.png"))->height();
        const float radians = toRadians(hook()->rotation());
        // At rotation 0 this points straight down; a positive rotation sends the hook to the left.
        const Vec2 heading = Vec2{std::sin(radians), std::cos(radians)} * -castSpeed;
        const Rect start = hook()->boundingBox();
        const Rect sea{Vec2{}, windowSize()};
        return std::ranges::any_of(findAll<FishTag>(), [&](const FishTag* fish) {
            const Rect body = fish->boundingBox();
            // Looks ahead in strides of five ticks, up to 120 or until the hook would leave the
            // window.
            for (float ticks = 0; ticks < 120 && sea.contains(hook()->position() + heading * ticks); ticks += 5) {
                // The hook's path as seen from the fish, so the fish's box can stay where it is.
                // With a heading of -3 sideways and a fish speed of 2, ten ticks close by -50.
                const Vec2 closing = (heading - Vec2{fish->getSpeed(), 0}) * ticks;
                // Only fish that lie level count as swimming freely.
                if (fish->rotation() == 0 && body.intersects({start.origin() + closing, start.size()})) {
                    return true;
                }
            }
            return false;
        });
    }

    MiniGameFishingScene* game = nullptr;
};

} // namespace

ON_EVERY_SCREEN(Fishing);

TEST(FishingRules, PrizesAndBands) {
    EXPECT_EQ(prizeForFish(5).points, 2);
    EXPECT_EQ(prizeForFish(6).points, 5);
    // Both results fit the smaller of the first argument and the window height less 300: 960 - 300
    // = 660, while 1500 - 300 is more than 1122.
    EXPECT_EQ(seaTopFor(1122, {720, 960}), 660);
    EXPECT_EQ(seaTopFor(1122, {640, 1500}), 1122);
    // The bands fit a tenth of the window height at the foot, and the sea's top less twice the
    // second argument: 960 / 10 = 96 and 660 - 2 * 72 = 516.
    EXPECT_EQ(swimmingBand(660, 72, {640, 960}), (Band{96, 516}));
    EXPECT_EQ(swimmingBand(1122, 56, {640, 1422}), (Band{142, 1010}));
}

TEST_P(Fishing, APlayerWhoAimsReachesTheTarget) {
    startFromTitle(kFishingGame);
    game = find<MiniGameFishingScene>();
    for (int looks = 0; game->isPlaying(); ++looks) {
        if (line().isSwinging() && isFishInTheWay()) {
            cast();
        }
        step(3);
        if (looks == 290) {
            snap("fishing");
        }
    }
    play(2); // A catch that is in the air still lands.

    const Payout payout = collectPayout();
    EXPECT_GE(payout.score, targetScore);
    // Integer division: 35 points would give 25 coins, and from 70 points on the payout stays at
    // 50.
    EXPECT_EQ(payout.coins, std::min(50, payout.score * 50 / 70));
}

TEST_P(Fishing, LeftAloneTheSeaStaysStockedAndTheRunEnds) {
    begin();
    std::size_t mostShells = 0;
    float widestAngle = 0;
    bool sawSpecial = false;
    for (int second = 0; second < 44; ++second) {
        play(1);
        ASSERT_EQ(findAll<FishTag>().size(), 5);
        EXPECT_LE(findAll<BubbleTag>().size(), 20);
        mostShells = std::max(mostShells, findAll<ShellTag>().size());
        widestAngle = std::max(widestAngle, std::abs(hook()->rotation()));
        // Remembers one sighting for the whole run; a speed above 4 either way is what marks a
        // special fish here.
        sawSpecial |=
            std::ranges::any_of(findAll<FishTag>(), [](auto* fish) { return std::abs(fish->getSpeed()) > 4; });
    }
    EXPECT_EQ(mostShells, 2);
    EXPECT_NEAR(widestAngle, 60, 1);
    EXPECT_TRUE(sawSpecial);
    EXPECT_EQ(collectPayout(1.1F).coins, 0);
}

TEST_P(Fishing, ASpecialFishAddsTimeAndScoresAsItsKind) {
    begin();
    cast();
    auto* fish = game->addChild(create<FishTag>(*game, 3));
    fish->becomeSpecial();
    fish->setPosition(hook()->boundingBox().centre());
    step();
    EXPECT_TRUE(sees(own("j5s.png")));
    waitFor(own("j2.png"), 2.5F);
    step(2);
    // The catch has put time on the clock, while the score is the plain 2 points of kind 3.
    EXPECT_THAT(hudNumbers(), ElementsAre(47, 2));
}

TEST_P(Fishing, AnEmptyCastComesBackAndTheSwingGoesOn) {
    begin();
    // An exact comparison works because the swing goes by whole degrees.
    playUntil([this] { return hook()->rotation() == 58; });
    cast();
    play(0.3F);
    // A second tap while the line is out must change nothing.
    cast();
    playUntil([this] { return line().isReeling(); });
    EXPECT_LT(hook()->x(), 0);
    playUntil([this] { return line().isSwinging(); });
    step();
    // The swing goes on from 58 in the direction it had, one degree a tick.
    EXPECT_EQ(hook()->rotation(), 59);
}

TEST_P(Fishing, AfterAWideCastTheHookSwingsNoFurtherThanBefore) {
    begin();
    // Waits for the swing, then records the outermost edges of the hook. At one degree a tick
    // between -60 and 60, there and back takes 4 * 60 = 240 ticks.
    const auto reach = [this] {
        playUntil([this] { return line().isSwinging(); });
        float left = windowSize().width;
        float right = 0;
        for (int tick = 0; tick < 240; ++tick, step()) { // A whole swing there and back.
            left = std::min(left, hook()->worldBox().x);
            right = std::max(right, hook()->worldBox().right());
        }
        return std::pair{left, right};
    };
    const auto [left, right] = reach();
    EXPECT_GT(left, 0);
    EXPECT_LT(right, windowSize().width);
    for (const float degrees : {58, -58}) {
        playUntil([&] { return hook()->rotation() == degrees; });
        cast();
        const auto [leftAfter, rightAfter] = reach();
        EXPECT_NEAR(leftAfter, left, 1) << "after a cast at " << degrees;
        EXPECT_NEAR(rightAfter, right, 1) << "after a cast at " << degrees;
    }
}

TEST_P(Fishing, AShellBitesOnlyOnceItIsFullyThereAndIsHeardAgainAfterAPause) {
    begin();
    auto* shell = game->addChild(create<ShellTag>(*game));
    step(80);
    cast();
    const auto holdToHook = [&] {
        // The hook moves on with each tick, so the shell has to be put back on it each time.
        shell->setPosition(hook()->position());
        step();
    };
    // Eight ticks on the hook must pass without a bite; the ninth, below, must catch.
    for (int tick = 81; tick < 89; ++tick) {
        holdToHook();
    }
    ASSERT_FALSE(line().isCatching());
    holdToHook();
    ASSERT_TRUE(line().isCatching());

    tap(common("pause1.png"));
    play(1);
    // Drops what was heard up to the pause, so that the sound found next was started after the
    // return.
    takeSounds();
    director().popScene();
    step(4);
    EXPECT_THAT(takeSounds(), ElementsAre("lagan.mp3"));
    waitFor(own("j10.png"));
    EXPECT_THAT(takeSounds(), Not(Contains("lagan.mp3")));
    play(0.5F);
    EXPECT_EQ(game->getScore(), 10) << "a shell that has landed is gone, and scores no more";
}

TEST_P(Fishing, AShellDoesNotBiteWhileItFadesNorInTheTickThatItGoes) {
    begin();
    // The reference keeps the shell alive once the game has removed it, as the loop below still
    // asks for its parent.
    const RefPtr shell = game->addChild(create<ShellTag>(*game));
    // A shell is also see-through while it appears, so that must be over before a falling opacity
    // can mean that it is leaving.
    play(2);
    playUntil([&] { return shell->opacity() < kOpaque; }, 5);
    cast();
    int ticksOnTheHook = 0;
    for (; shell->parent() && ticksOnTheHook < 100; ++ticksOnTheHook) {
        for (Catch* other : findAll<Catch>()) {
            // Everything else is moved to the top left corner, so that only the shell could be
            // caught.
            other->setPosition(other == shell.get() ? hook()->position() : Vec2{0, windowSize().height});
        }
        // Proves that the hook does overlap the shell, so the missing bite is due to the fading
        // alone.
        ASSERT_TRUE(line().canHook(shell->boundingBox()));
        step();
    }
    EXPECT_NEAR(ticksOnTheHook, 88, 2);
    EXPECT_FALSE(line().isCatching());
}

TEST_P(Fishing, AFishThatHasSwumAwayDoesNotBite) {
    begin();
    cast();
    auto* fish = game->addChild(create<FishTag>(*game, 1));
    fish->setPosition({-1000, hook()->y()});
    fish->setScale(100); // Out of the sea, yet over the hook.
    ASSERT_TRUE(line().canHook(fish->boundingBox()));
    step();
    EXPECT_FALSE(line().isCatching());
}

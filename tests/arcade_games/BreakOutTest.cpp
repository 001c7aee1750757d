/*
 * Plays the brick game with a paddle that follows the lowest ball, and checks scores, props,
 * finger handling and how long a player can go without breaking a brick. The scene tests move the
 * paddle by short drags, one per tick, and read balls, rocket and score from the scene after each.
 * Props are not left to chance: a test drops the one it needs onto the paddle. The rule tests at
 * the end call the level, prop and launch functions directly.
 */
#include "arcade/MiniGameUtil.h"
#include "arcade_games/break_out/Brick.h"
#include "arcade_games/break_out/MiniGameBreakOutScene.h"
#include "support/MiniGameTest.h"

#include <map>

using namespace engine;
using namespace break_out;

namespace {

constexpr auto own = &MiniGameUtil::getBreakOutPath;

class BreakOut : public MiniGameTest {
  protected:
    static constexpr int kSecondFinger = 1;

    void openGame() {
        open("MiniGameBreakOutScene");
        game = waitFor<MiniGameBreakOutScene>();
    }

    float paddleX() const { return game->getPaddle().x(); }

    /// One tick in which a finger slides the paddle towards `x`, no faster than a child would.
    void slideTowards(float x) {
        const Vec2 from = windowSize().at(0.5F, 0.1F);
        // The paddle moves by the finger's travel and not to its place, so each drag can start
        // from the same point. From 300 towards 340 it goes 14 in this tick; towards 305 it goes
        // 5.
        drag(from, from + Vec2{std::clamp(x - paddleX(), -14.0F, 14.0F), 0}, 1);
    }

    const Ball* lowestBall() const {
        // Pairs compare their first part first and false sorts before true, so a ball in play
        // beats a lost one at any height. A lost ball is returned only when all are lost, and the
        // list must not be empty.
        return std::ranges::min(game->getBalls(), {}, [](const Ball* ball) {
            return std::pair{ball->isLost(), ball->y()};
        });
    }

    /// Holds the first ball still, and has one prop fall just above the paddle.
    void catchProp(const std::string& picture) {
        // A paused ball cannot be lost or break bricks while the prop falls to the paddle.
        game->getBalls().front()->pause();
        game->getBalls().front()->setY(200);
        for (Node* child : game->children()) {
            if (auto* prop = dynamic_cast<PropElement*>(child); prop && prop->picture() == own(picture)) {
                prop->dropFrom({paddleX(), 120});
            }
        }
        playUntil([&] { return !sees(own(picture)); }, 1);
    }

    MiniGameBreakOutScene* game = nullptr;
};

} // namespace

ON_EVERY_SCREEN(BreakOut);

TEST_P(BreakOut, FollowingTheBallPassesTheTarget) {
    startFromTitle(kBreakOutGame);
    game = find<MiniGameBreakOutScene>();
    // Counted before play, since the score is later compared with the number of bricks that have
    // gone.
    const auto bricks = std::ssize(findAll<Brick>());
    snap("break-out-start");
    for (int tick = 0; game->isPlaying() && tick < toTicks(300); ++tick) {
        // Once it has enough, the player runs away from the ball.
        const float ball = lowestBall()->x();
        // The remainder keeps the target inside the window: with a width of 640, a ball at 500
        // sends the paddle to 820 - 640 = 180.
        slideTowards(game->getScore() < 100 ? ball : std::fmod(ball + 320, windowSize().width));
        // A caught rocket waits on the paddle until a touch high enough on the screen, such as
        // this one at the centre, sends it off.
        if (game->getRocket() && !game->getRocket()->isMoving()) {
            tap(windowSize().centre());
        }
        if (tick % 600 == 500) {
            snap(format("break-out%d", tick / 600));
        }
    }
    const auto broken = bricks - std::ssize(findAll<Brick>());
    const Payout payout = collectPayout();
    EXPECT_EQ(payout.score, broken);
    EXPECT_GE(payout.score, 80);
    EXPECT_EQ(payout.coins, std::min(50, payout.score / 2));
}

TEST_P(BreakOut, APlayerWhoKeepsTheBallInPlayBreaksABrickEveryMinute) {
    for (const int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(format("seed %d", seed));
        options.seed = seed;
        launch();
        openGame();
        int score = 0;
        int lastBreak = 0;
        int longestWait = 0;
        // Holds the last speed of each ball without signs, as a bounce may flip a direction but
        // not change the angle: (3, -4) and (-3, 4) are both kept as (3, 4). It starts empty for
        // each seed because the keys are pointers to balls of one run.
        std::map<const Ball*, Vec2> ways;
        int tick = 0;
        for (; game->isPlaying() && tick < 20'000; ++tick) {
            slideTowards(lowestBall()->x());
            if (game->getRocket() && !game->getRocket()->isMoving()) {
                tap(windowSize().centre());
            }
            if (game->getScore() > score) {
                longestWait = std::max(longestWait, tick - lastBreak);
                score = game->getScore();
                lastBreak = tick;
            }
            for (const Ball* ball : game->getBalls()) {
                const Vec2 way{std::abs(ball->getSpeed().x), std::abs(ball->getSpeed().y)};
                // A ball seen for the first time is entered and accepted; for a known one the
                // stored speed comes back, and a difference passes only after
                // kMostSecondsWithoutABrick without a break.
                const auto [known, isNew] = ways.try_emplace(ball, way);
                EXPECT_TRUE(isNew || known->second == way || tick - lastBreak >= toTicks(kMostSecondsWithoutABrick))
                    << "only a loop changes a ball's angle";
                known->second = way;
            }
        }
        ASSERT_TRUE(game->isPlaying() || findAll<Brick>().empty()) << "the player kept a ball in play";
        // The stretch since the last break is included, as longestWait is only updated when
        // another brick goes.
        EXPECT_LE(std::max(longestWait, tick - lastBreak), toTicks(60)) << score << " bricks by tick " << lastBreak;
    }
}

TEST_P(BreakOut, AnIdlePlayerLosesTheBall) {
    openGame();
    EXPECT_GT(collectPayout().score, 0);
}

TEST_P(BreakOut, EachFingerMovesThePaddleByItsOwnTravel) {
    openGame();
    const float start = paddleX();
    down({100, 100});
    down({500, 400}, kSecondFinger);
    move({110, 100});
    // The first finger adds 10, then the second travels from 500 to 470 and takes off 30, which
    // leaves the paddle 20 left of its start. The last move would carry it much further, so it
    // stops at the field's edge.
    EXPECT_EQ(paddleX(), start + 10);
    move({470, 400}, kSecondFinger);
    EXPECT_EQ(paddleX(), start - 20);
    move({0, 400}, kSecondFinger);
    EXPECT_EQ(game->getPaddle().boundingBox().x, game->getField().left);
}

TEST_P(BreakOut, ARocketWaitsForAHighTouchAndClearsItsColumn) {
    openGame();
    catchProp("daoju1.png");
    // Just too low to fire: the rocket must still sit over the paddle after the slide, while the
    // tap at 0.31 further down sends it up.
    tap(windowSize().at(0.5F, 0.29F));
    slideTowards(0);
    const Rect rocket = the(own("daoju2.png"))->boundingBox();
    EXPECT_EQ(rocket.centre().x, paddleX());
    snap("break-out-rocket");

    const Rect column{rocket.x, 0, rocket.width, windowSize().height};
    // Counted before the launch, while the bricks in the rocket's strip are still there to be
    // compared with the score.
    const auto inColumn = std::ranges::count_if(
        findAll<Brick>(), [&](const Brick* brick) { return brick->boundingBox().intersects(column); });
    tap(windowSize().at(0.5F, 0.31F));
    playUntil([this] { return !game->getRocket(); }, 6);
    EXPECT_GT(inColumn, 0);
    EXPECT_EQ(game->getScore(), inColumn);
    EXPECT_FALSE(sees(own("daoju1.png")) || sees(own("daoju3.png"))) << "only a ball knocks props out";
}

TEST_P(BreakOut, ABrickThatTwoBallsMeetScoresOnceAndTheLastBrickEndsTheRun) {
    openGame();
    catchProp("daoju3.png");
    ASSERT_EQ(game->getBalls().size(), 2);
    auto bricks = findAll<Brick>();
    // Leaves the first brick standing, so that both balls can be put on it together. A brick
    // scored twice would bring the total to one more than the number of bricks.
    for (Brick* other : std::span(bricks).subspan(1)) {
        game->breakBrick(*other);
    }
    for (Ball* ball : game->getBalls()) {
        ball->setPosition(bricks.front()->position());
    }
    EXPECT_EQ(collectPayout(0.1F).score, std::ssize(bricks));
}

TEST(BreakOutRules, LevelsHaveTheirRowsAndBricks) {
    constexpr std::array<std::pair<int, int>, 3> kRowsAndBricks{{{13, 114}, {15, 114}, {16, 109}}};
    for (int level = 0; level < std::ssize(kLevels); ++level) {
        const int rows = kLevels.at(level).rows();
        int bricks = 0;
        for (int cell = 0; cell < rows * kColumns; ++cell) {
            // The cell number runs along the rows: dividing by kColumns gives the row and the
            // remainder gives the column. The colour class is checked for empty cells too.
            bricks += isExistBrick(level, cell / kColumns, cell % kColumns) ? 1 : 0;
            EXPECT_LE(colorClassOf(level, cell / kColumns, cell % kColumns), kColorClasses);
        }
        EXPECT_EQ(std::pair(rows, bricks), kRowsAndBricks.at(level));
    }
}

TEST(BreakOutRules, APropThatCannotDropGivesWayToTheOther) {
    EXPECT_EQ(propFor(60, true, true), std::nullopt);
    EXPECT_EQ(propFor(61, true, true), PropKind::RocketProp);
    EXPECT_EQ(propFor(75, true, true), PropKind::RocketProp);
    EXPECT_EQ(propFor(76, true, true), PropKind::ExtraBall);
    // The first flag admits the extra ball and the second the rocket. A roll of 61 would give a
    // rocket, but with the second flag false it gives the ball; with both false nothing drops,
    // whatever the roll.
    EXPECT_EQ(propFor(61, true, false), PropKind::ExtraBall);
    EXPECT_EQ(propFor(99, false, true), PropKind::RocketProp);
    EXPECT_EQ(propFor(99, false, false), std::nullopt);
}

TEST(BreakOutRules, ABallIsSentOnlyWhereItCouldHaveBeenLaunched) {
    const auto at = [](float degrees) {
        return isLaunchDirection(std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
    };
    // Two upward fans are allowed, about 25 to 75 degrees and 115 to 165. Flat, steep and downward
    // directions are refused, and the samples stay slightly off the limits, where rounding of the
    // sine and cosine could tip the result.
    for (const float degrees : {25.01F, 45.0F, 74.99F, 115.01F, 160.0F, 164.99F}) {
        EXPECT_TRUE(at(degrees)) << degrees;
    }
    for (const float degrees : {24.9F, 75.1F, 90.0F, 114.9F, 165.1F, -45.0F, -135.0F}) {
        EXPECT_FALSE(at(degrees)) << degrees;
    }
}

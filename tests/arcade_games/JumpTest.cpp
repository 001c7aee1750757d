/*
 * Steers the jumper by tilt, as the arrow keys would, and checks flight, bounces, camera, screen
 * wrap and the drawing of platform patterns. The steering helper uses the same motion as the game:
 * the climbing speed drops by half a unit a tick, and from that it works out which platforms can
 * still be reached. Tests must fetch the game and jumper after opening the scene, and steer anew
 * before each tick. The pattern tests need no screen.
 */
#include "arcade/MiniGameUtil.h"
#include "arcade_games/jump/GameElement.h"
#include "arcade_games/jump/JumpPatterns.h"
#include "arcade_games/jump/MiniGameJumpScene.h"
#include "support/MiniGameTest.h"

#include <set>

using namespace engine;
using namespace jump_game;
using testing::ElementsAre;

namespace {

constexpr auto own = &MiniGameUtil::getJumpPath;

class Jump : public MiniGameTest {
  protected:
    static constexpr float kKeyTilt = 0.45F; // What an arrow key gives.
    // The sideways way per tick at this tilt, 11.25.
    static constexpr float kKeySpeed = 25 * kKeyTilt;

    void findGame() {
        game = waitFor<MiniGameJumpScene>();
        jumper = find<Jumper>();
    }

    void tilt(double x) { driver().runtime().setAcceleration({.x = x}); }

    /// The shorter way, which may lead round the screen's edge.
    float wayTo(const Node* platform) const { return std::remainder(platform->x() - jumper->x(), windowSize().width); }

    /// Whether the jumper can get across to it before it has fallen past.
    bool canReach(const Node* platform) const {
        const float rise = jumper->verticalSpeed();
        // Losing half a unit of speed a tick, the jumper still climbs the square of its speed: at
        // 20 it peaks 400 higher. While it falls, the same sum gives the peak it came from.
        const float fallFromPeak = jumper->y() + rise * rise - platform->y();
        // The climb takes twice the speed in ticks, and a fall of h takes twice the root of h. At
        // speed 20, a platform level with the jumper leaves 2 * (20 + 20) = 80 ticks. A negative
        // speed takes off the ticks already fallen.
        const float ticksLeft = 2 * (rise + std::sqrt(std::max(fallFromPeak, 0.0F)));
        // Allows for the sizes of both: a platform may be just under 70 above the peak, and 40 of
        // the sideways way need not be covered.
        return fallFromPeak > -70 && std::abs(wayTo(platform)) - 40 < ticksLeft * kKeySpeed;
    }

    void steerToHighestPlatformInReach() {
        const Node* best = nullptr;
        // Four units sideways weigh as much as one unit of height.
        const auto worth = [this](const Node* platform) { return platform->y() - std::abs(wayTo(platform)) / 4; };
        for (const Node* thing : jumper->parent()->children()) {
            // Platforms are known by their z-order among the jumper's siblings.
            const bool isPlatform = thing->zOrder() == 1;
            if (isPlatform && canReach(thing) && (!best || worth(thing) > worth(best))) {
                best = thing;
            }
        }
        // Within 20 units the tilt is let go, as a tick at full key tilt moves more than half of
        // that and would swing the jumper to and fro.
        tilt(best && std::abs(wayTo(best)) > 20 ? std::copysign(kKeyTilt, wayTo(best)) : 0);
    }

    MiniGameJumpScene* game = nullptr;
    Jumper* jumper = nullptr;
};

// Collects the distinct results of 2000 draws at one height, enough for even a rare one to turn
// up.
template <class Draw> std::set<int> everythingDrawnBy(Draw draw, float height) {
    std::set<int> drawn;
    for (int count = 0; count < 2000; ++count) {
        drawn.insert(draw(height));
    }
    return drawn;
}

} // namespace

ON_EVERY_SCREEN(Jump);

TEST_P(Jump, ArrowKeyTiltIsEnoughToEarnAllTheCoins) {
    startFromTitle(kJumpGame);
    findGame();
    // Ends at the target or with the run, so the score check below fails if the jumper fell too
    // soon.
    for (int tick = 0; game->isPlaying() && game->getScore() < 30000; ++tick) {
        steerToHighestPlatformInReach();
        step();
        if (tick % 300 == 100) {
            snap(format("jump%d", tick / 300));
        }
    }
    const Node* background = the(own("bj1.png"));
    // The background scrolls at a quarter of the world's pace: with the world at -800 it stands at
    // -200.
    EXPECT_EQ(background->y(), 0.25F * jumper->parent()->y());
    EXPECT_EQ(the(own("bj3.png"))->y(), background->y());

    tilt(0);
    const Payout payout = collectPayout();
    EXPECT_GE(payout.score, 30000);
    EXPECT_EQ(payout.coins, 50);
}

TEST_P(Jump, AnIdlePlayerHopsUntilTheTapAndInTheEndFallsAScreen) {
    open("MiniGameJumpScene");
    findGame();
    const float ground = jumper->y();
    takeSounds();
    step(64);
    snap("jump-start");
    EXPECT_NEAR(jumper->y(), ground, 0.01);
    EXPECT_THAT(takeSounds(), ElementsAre("WhackBoo_normal.mp3"));

    passStartPopUp();
    // The tap came during a hop. Flight begins only once that hop has reached the ground, with
    // speed 36.
    step(62);
    EXPECT_FALSE(jumper->isInFlight()) << "the hop is finished first";
    step();
    EXPECT_EQ(jumper->verticalSpeed(), 36);

    float peak = 0;
    while (game->isPlaying()) {
        // Speed changes in halves, so it is exactly 0 at the top of a leap. Later leaps overwrite
        // the value, which leaves the last peak.
        peak = jumper->verticalSpeed() == 0 ? jumper->y() : peak;
        step();
    }
    EXPECT_NEAR(peak - jumper->y(), windowSize().height + 20, 20);
    EXPECT_GE(collectPayout().coins, 2);
}

TEST_P(Jump, HoweverHighTheJumperFliesTheCameraKeepsItInViewWithScenery) {
    open("MiniGameJumpScene");
    findGame();
    passStartPopUp();
    playUntil([this] { return jumper->isInFlight(); });
    const Rect window{{}, windowSize()};
    const float screen = window.height;
    for (int tick = 0; jumper->y() < 500 * screen; ++tick) {
        jumper->bounce();                       // As if from a platform on every tick, and
        jumper->setY(jumper->y() + screen / 4); // four times as far.
        step();
        if (tick % 20 == 0 || jumper->y() > 499 * screen) {
            SCOPED_TRACE(format("%.0f screens up", jumper->y() / screen));
            ASSERT_TRUE(window.contains(jumper->worldBox().centre()));
            const Rect scenery = the(own("bj1.png"))->worldBox();
            // Two opposite corners inside the scenery's box mean that the whole window is covered.
            ASSERT_TRUE(scenery.contains(window.origin()) && scenery.contains({window.right(), window.top()}));
        }
    }
    EXPECT_TRUE(game->isPlaying());
}

TEST_P(Jump, TiltIsLimitedAndTheScreenWrapsRound) {
    open("MiniGameJumpScene");
    findGame();
    jumper->setX(windowSize().width - 15);
    // One unit of tilt moves the jumper 25 a tick, so 0.9 unlimited would go 22.5 and past the
    // edge. Landing on the edge, 15 away, shows a limit of 0.6. The next move crosses and comes
    // out at 0, and -15 from 5 crosses back to the right.
    const std::vector<std::pair<double, float>> moves{
        {0.9, windowSize().width}, {0.2, 0}, {0.2, 5}, {-0.6, windowSize().width}};
    for (const auto& [x, expected] : moves) {
        tilt(x);
        step();
        EXPECT_EQ(jumper->x(), expected);
    }
}

TEST_P(Jump, APlatformIsGoodForOneBounceThatNeverSlowsTheJumper) {
    open("MiniGameJumpScene");
    findGame();
    for (GameElement* thing : findAll<GameElement>()) {
        // Other platforms would bounce the jumper and spoil the speeds waited for below.
        thing->removeFromParent();
    }
    passStartPopUp();
    // A bounce gives at least 18 but leaves a faster climb to its usual loss of a half. The speeds
    // fall from case to case, so each can still be met on the way up.
    for (const auto& [before, after] : {std::pair{30.0F, 29.5F}, {20.0F, 19.5F}, {17.0F, 18.0F}}) {
        playUntil([this, speed = before] { return jumper->isInFlight() && jumper->verticalSpeed() == speed; });
        // The reference keeps the platform alive after the bounce removes it, so that its parent
        // can be checked.
        const RefPtr platform =
            place(jumper->parent(), create<GameElement>(*jumper, GameElement::Kind::Platform), jumper->position());
        step();
        EXPECT_EQ(jumper->verticalSpeed(), after);
        EXPECT_EQ(platform->parent(), nullptr);
    }
}

TEST(JumpPatterns, HaveTheirShapesAndAPlatformInTheTopRow) {
    // Rows, columns and platforms.
    constexpr std::array<std::array<int, 3>, kPatterns.size()> kShapes{{
        {14, 8, 57}, {20, 4, 80}, {5, 10, 30}, {3, 3, 5},   {13, 5, 26}, {13, 5, 26}, {7, 7, 25},
        {20, 1, 20}, {20, 1, 20}, {15, 3, 15}, {15, 3, 15}, {8, 2, 8},   {1, 1, 1},   {1, 4, 2},
        {4, 7, 7},   {5, 7, 10},  {1, 2, 2},   {13, 3, 13}, {4, 6, 4},   {24, 3, 24}, {24, 3, 24},
    }};
    for (int number = 0; number < std::ssize(kPatterns); ++number) {
        // Despite its name, `matrixWidth` holds the rows, and `matrixHeight` the columns.
        const int rows = kPatterns.at(number).matrixWidth;
        const int columns = kPatterns.at(number).matrixHeight;
        int platforms = 0;
        int topRow = 0;
        for (int cell = 0; cell < rows * columns; ++cell) {
            // Cells are counted row by row: with 10 columns, cell 23 is row 2, column 3. The last
            // platform found is therefore in the highest filled row.
            if (getMatrixInfo(number, cell / columns, cell % columns)) {
                ++platforms;
                topRow = cell / columns;
            }
        }
        EXPECT_EQ((std::array{rows, columns, platforms}), kShapes.at(number)) << number;
        EXPECT_EQ(topRow, rows - 1) << number;
    }
}

TEST(JumpPatterns, GetSparserAndFurtherApartWithHeight) {
    entropy::reset(1, std::nullopt);
    EXPECT_THAT(everythingDrawnBy(drawPattern, 3839), ElementsAre(0, 1, 2, 3, 4, 5));
    // A border belongs to the band above it: 3840 already draws the wider choice, and so does 8640
    // below.
    EXPECT_THAT(everythingDrawnBy(drawPattern, 3840), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(everythingDrawnBy(drawPattern, 8640),
                ElementsAre(6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_THAT(everythingDrawnBy(drawGap, 3839), ElementsAre(80, 160));
    EXPECT_THAT(everythingDrawnBy(drawGap, 8639), ElementsAre(160, 200));
    EXPECT_THAT(everythingDrawnBy(drawGap, 8640), ElementsAre(200, 220, 240));
}

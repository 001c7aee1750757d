/*
 * Climbs a staircase of clouds with the two jump buttons, and checks the landing, the bombs, the
 * clock and the payout. The tests find the next clouds by their exact offset from the man, so he
 * must have landed before they look. A press starts a jump and further presses are ignored until
 * it is over, which makes the tick counts between them matter. The bomb odds are checked apart
 * from the screen.
 */
#include "arcade/MiniGameUtil.h"
#include "arcade_games/jump_ladder/LadderRules.h"
#include "arcade_games/jump_ladder/MiniGameJumpLadderScene.h"
#include "support/MiniGameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto own = &MiniGameUtil::getGetJumpLadderPath;

class JumpLadder : public MiniGameTest {
  protected:
    static constexpr int kJumpTicks = 12;

    void press(int clouds) { tap(the(own(clouds == 1 ? "anniu3.png" : "anniu1.png"))->worldBox().centre()); }
    void jump(int clouds) {
        press(clouds);
        // The press itself takes the first of the twelve ticks.
        step(kJumpTicks - 1);
    }

    /// Throws unless a cloud is exactly there, and in sight.
    const LadderProp* cloudAhead(int clouds) {
        // One step of the staircase is 124 across and 88 up, so two clouds ahead is 248 and 176.
        // Positions are compared exactly, hence a call in mid-air would find nothing.
        const Vec2 wanted = the(own("ren1.png"))->position() + Vec2{124, 88} * clouds;
        for (const LadderProp* cloud : findAll<LadderProp>()) {
            if (cloud->position() == wanted && cloud->worldBox().right() < windowSize().width) {
                return cloud;
            }
        }
        throw std::runtime_error("The staircase has a gap");
    }
};

} // namespace

ON_EVERY_SCREEN(JumpLadder);

TEST_P(JumpLadder, WhatIsInSightStartsWhollyBelowTheBar) {
    startScreen("MiniGameJumpLadderScene");
    const float barFoot = the(common("gamebar1.png"))->worldBox().y;
    for (const Node* node : driver().visibleNodes()) {
        const std::string picture(node->picture());
        const bool isWorld = picture.find("JumpLadder/yun") != std::string::npos ||
                             picture.find("JumpLadder/zd") != std::string::npos ||
                             picture.find("JumpLadder/daoju") != std::string::npos ||
                             picture.find("JumpLadder/beidaoju") != std::string::npos;
        const Rect box = node->worldBox();
        // Pieces that are transparent or wholly beside the window can't be seen, and may lie
        // anywhere.
        if (isWorld && node->opacity() > 0 && box.right() > 0 && box.x < windowSize().width) {
            EXPECT_LE(box.top(), barFoot) << picture << " at " << box.x << ", " << box.y;
        }
    }
}

TEST_P(JumpLadder, TwoCarefulJumpsASecondEarnAllTheCoins) {
    startFromTitle(kJumpLadderGame);
    snap("ladder-start");
    int climbed = 0;
    for (int jumps = 0; !isGameOver(); ++jumps) {
        // With a bomb two ahead, the next cloud is safe, as a bomb has no chance until two safe
        // clouds have followed the last one.
        const int clouds = cloudAhead(2)->isBomb() ? 1 : 2;
        jump(clouds);
        climbed += clouds;
        // Fills up to 30 ticks from press to press, which makes two jumps a second.
        step(30 - kJumpTicks);
        if (jumps == 22) {
            snap("ladder");
        }
    }
    EXPECT_EQ(hudNumbers().front(), 0) << "it was the clock that ended the run";
    EXPECT_EQ(findAll<LadderProp>().size(), 6) << "clouds that have been passed are dropped";
    EXPECT_FALSE(sees(own("zhongjing.png")));

    const Payout payout = collectPayout();
    EXPECT_EQ(payout.score, climbed);
    EXPECT_EQ(payout.coins, 50);
}

TEST_P(JumpLadder, TheSixthCloudsBombEndsTheRunAfterAMoment) {
    startScreen("MiniGameJumpLadderScene");

    press(2);
    // Must be ignored: the man lands two clouds up, not four, and no fourth touch sound is heard.
    press(2); // In mid-air.
    step(kJumpTicks);
    jump(2);
    // The climb is 2 + 2 + 1 = 5 clouds from the first, so this lands on the sixth. Only the four
    // before the bomb score.
    jump(1);
    EXPECT_THAT(takeSounds(), ElementsAre("touchWrong.mp3", "touchWrong.mp3", "touchWrong.mp3", "WhackBoo_boom.mp3"));

    // After the blast a press neither sounds nor moves the man, and the run lasts a moment longer.
    press(1);
    step(15);
    snap("ladder-bomb");
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(isGameOver());
    step();
    EXPECT_TRUE(isGameOver());

    const Payout payout = collectPayout();
    EXPECT_EQ(payout.score, 4);
    EXPECT_EQ(payout.coins, 1);
}

TEST_P(JumpLadder, AnIdlePlayerIsStoppedByTheClock) {
    startScreen("MiniGameJumpLadderScene");
    play(44.9F);
    EXPECT_FALSE(isGameOver());
    // Together with the 44.9 seconds above this reaches the end of a 45 second clock.
    EXPECT_EQ(collectPayout(0.1F).coins, 0);
}

TEST(JumpLadderRules, BombsGetLikelierTheLongerThereHasBeenNone) {
    // The index is the number of safe clouds since the last bomb; two zeros at the front keep
    // bombs from standing closer than three apart.
    constexpr std::array kChances{0, 0, 20, 30, 30, 30, 50, 50};
    for (int safeClouds = 0; safeClouds < std::ssize(kChances); ++safeClouds) {
        EXPECT_EQ(bombChanceAfter(safeClouds), kChances.at(safeClouds)) << safeClouds;
    }
}

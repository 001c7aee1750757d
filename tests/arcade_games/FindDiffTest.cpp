/*
 * Plays the find-the-difference game by reading the number in each cell's picture name, which
 * tells the odd cell from the rest. One test goes from the title through 20 hits to the payout and
 * then launches again to see what was kept; the other looks closely at single taps. A grid takes
 * one answer, so the tests step on until the next grid before they tap again.
 */
#include "arcade_games/find_diff/MiniGameFindDiffScene.h"
#include "core/Coins.h"
#include "support/MiniGameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FindDiff : public MiniGameTest {
  protected:
    static int numberOf(const Picture* cell) {
        const std::string name(cell->sprite->picture());
        // Parsing stops at the dot: "/a12.png" gives 12.
        return std::stoi(name.substr(name.rfind("/a") + 2));
    }

    /// The odd picture is the last of its three.
    const Picture* cellThatIsOdd(bool odd) {
        const auto cells = findAll<Picture>();
        return *std::ranges::find_if(cells, [&](const Picture* cell) { return (numberOf(cell) % 3 == 0) == odd; });
    }

    void tapCell(bool odd) { tap(cellThatIsOdd(odd)->sprite->worldBox().centre()); }
};

} // namespace

ON_EVERY_SCREEN(FindDiff);

TEST_P(FindDiff, FromTheTitleToThePayoutAndTheBestScoreAfterARestart) {
    startFromTitle(kFindDiffGame);
    EXPECT_EQ(targetScore, 40);

    // The level rises every three hits, so hit 19 reads entry 19 / 3 = 6, the last.
    constexpr std::array kCellsByLevel{4U, 6U, 9U, 12U, 16U, 16U, 16U};
    int lastOdd = 0;
    for (int hits = 0; hits < 20; ++hits) {
        const int odd = numberOf(cellThatIsOdd(true));
        // Compares with the previous grid's odd picture and stores the new one in the same step.
        EXPECT_NE(odd, std::exchange(lastOdd, odd));
        EXPECT_EQ(findAll<Picture>().size(), kCellsByLevel.at(hits / 3));
        EXPECT_EQ(findAll(format("MiniGames/FindDifferences/a%d.png", odd)).size(), 1);
        if (hits < 12) {
            // With odd picture 12 the others show 11 during the first six hits, and 10 during the
            // next six.
            EXPECT_EQ(numberOf(cellThatIsOdd(false)), odd - (hits < 6 ? 1 : 2));
        }
        play(0.5F);
        tapCell(true);
        if (hits == 12) {
            snap("find-diff");
        }
        step(39);
    }

    const Payout payout = collectPayout();
    EXPECT_EQ(payout.score, 40);
    EXPECT_EQ(payout.coins, 37);
    tap(common("guanbi1.png"));
    waitFor("pt_play4.png");
    EXPECT_EQ(director().sceneCount(), 1);

    launch();
    EXPECT_EQ(globle_GameId, kNoGame);
    EXPECT_EQ(coins::balance(), 37);
    open("MiniGameFindDiffScene");
    EXPECT_EQ(collectPayout().best, 40);
}

TEST_P(FindDiff, OnlyTheFirstTapOnAGridCountsAndAMissCostsOnlyTime) {
    open("MiniGameFindDiffScene");
    play(1);
    // The start pop-up still covers the grid, so this tap must not count. Its sounds are thrown
    // away below.
    tapCell(true);
    passStartPopUp();
    takeSounds();

    tap(Vec2{10, 10});
    EXPECT_THAT(takeSounds(), IsEmpty());
    const int firstOdd = numberOf(cellThatIsOdd(true));
    tapCell(false);
    EXPECT_TRUE(sees("MiniGames/FindDifferences/select1.png"));
    snap("find-diff-miss");
    tapCell(true);
    // Despite the names, a miss plays touchCorrect.mp3 and a hit plays touchWrong.mp3. The single
    // sound shows that the second tap was ignored.
    EXPECT_THAT(takeSounds(), ElementsAre("touchCorrect.mp3"));

    step(38);
    EXPECT_NE(numberOf(cellThatIsOdd(true)), firstOdd);
    EXPECT_THAT(hudNumbers(), ElementsAre(44, 0));
    tapCell(true);
    step();
    EXPECT_THAT(takeSounds(), ElementsAre("touchWrong.mp3"));
    EXPECT_THAT(hudNumbers(), ElementsAre(44, 2));
}

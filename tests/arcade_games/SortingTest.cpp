/*
 * Swipes toys into the boxes that show them, and checks the run, the penalty for a wrong box and
 * the handling of two fingers. The helpers look at the bottom toy, find the box with the same
 * picture and drag towards its side. They must be asked again for each toy, since a right swipe
 * brings up the next one. The box odds and the swipe rule are tested as plain functions.
 */
#include "arcade_games/sorting/MiniGameSortingScene.h"
#include "support/MiniGameTest.h"

using namespace engine;
using namespace sorting;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Sorting : public MiniGameTest {
  protected:
    std::vector<Node*> boxes() { return findAll("MiniGames/Sorting/xiangzi.png"); }
    const Sprite* bottomToy() { return findAll<SortActor>().front()->sprite; }

    /// A swipe's way to the box that shows the bottom toy.
    Vec2 towardsItsBox() {
        const auto labels = findAll(std::string(bottomToy()->picture()));
        // The box's label shows the same picture as the toy. The first match has to be the label,
        // as its parent is taken for the box.
        const Node* box = labels.front()->parent();
        return {box->x() < bottomToy()->x() ? -100 : 100, 0};
    }

    /// From the toy's right edge, which on a wide screen is the furthest from where swipes may start.
    void swipe(Vec2 way) {
        const Vec2 start = bottomToy()->toWorld(bottomToy()->size().at(0.95F, 0.5F));
        drag(start, start + way, 4);
    }
};

} // namespace

ON_EVERY_SCREEN(Sorting);

TEST(SortingRules, OddsOfEachBox) {
    const auto shares = [](int openBoxes) {
        std::array<int, 4> rolls{};
        // Runs through all 100 rolls once, so the counts are percentages; a box beyond the fourth
        // would throw.
        for (int roll = 0; roll < 100; ++roll) {
            ++rolls.at(boxForRoll(openBoxes, roll));
        }
        return rolls;
    };
    EXPECT_THAT(shares(2), ElementsAre(49, 51, 0, 0));
    EXPECT_THAT(shares(3), ElementsAre(29, 30, 41, 0));
    EXPECT_THAT(shares(4), ElementsAre(19, 20, 30, 31));
}

TEST(SortingRules, WhatCountsAsASwipe) {
    struct Case {
        Vec2 start;
        float travel;
        std::optional<Side> side;
    };
    // In a 720 wide window a swipe must travel more than 72, a tenth of the width. The cases agree
    // with a start that has x or y below 384: (700, 383) and (383, 900) count, (384, 384) does
    // not.
    for (const auto& [start, travel, side] : {
             Case{{360, 192}, 73, Side::Right},
             Case{{360, 192}, -72, std::nullopt},
             Case{{700, 383}, -73, Side::Left},
             Case{{383, 900}, 73, Side::Right},
             Case{{384, 384}, 200, std::nullopt},
         }) {
        EXPECT_EQ(swipeBetween(start, start + Vec2{travel, 0}, {720, 960}), side) << start.x << ", " << start.y;
    }
}

TEST_P(Sorting, TwoSwipesASecondReachTheTarget) {
    startFromTitle(kSortingGame);
    std::vector<std::string> toys;
    while (!isGameOver()) {
        EXPECT_EQ(boxes().size(), toys.size() < 6 ? 2 : toys.size() < 12 ? 3 : 4);
        toys.emplace_back(bottomToy()->picture());
        if (toys.size() == 20) {
            snap("sorting");
        }
        swipe(towardsItsBox());
        step(27);
    }
    for (const std::string& toy : toys) {
        // Looks for one more of the same toy in a row than the rules allow.
        EXPECT_EQ(std::search_n(toys.begin(), toys.end(), kLongestRun + 1, toy), toys.end()) << toy;
    }

    const Payout payout = collectPayout();
    // The clock may stop the run before the last swipe is counted.
    EXPECT_NEAR(payout.score, toys.size(), 1);
    EXPECT_GE(payout.score, targetScore);
    EXPECT_EQ(payout.coins, payout.score * 50 / 90);
}

TEST_P(Sorting, AWrongSwipeCostsOnlyAMomentAndAnIdleRunEnds) {
    startScreen("MiniGameSortingScene");
    const Sprite* toy = bottomToy();
    const Vec2 way = towardsItsBox();
    swipe(-way);
    // The right way comes too soon after the mistake and is ignored, so one sound is heard and the
    // toy stays.
    swipe(way);
    play(0.5F);
    EXPECT_THAT(takeSounds(), ElementsAre("slWrong.mp3"));
    EXPECT_EQ(bottomToy(), toy);
    EXPECT_TRUE(toy->isVisible());
    EXPECT_EQ(collectPayout(45).score, 0);
}

TEST_P(Sorting, EachFingerIsMeasuredFromItsOwnStartAndJudgedOnce) {
    startScreen("MiniGameSortingScene");
    const Vec2 left{120, 200}, right{360, 200}, nudge{2, 0};
    down(left, 0);
    down(right, 1);
    // The fingers are 240 apart. Measured from the other finger's start, even this nudge would
    // pass for a swipe.
    move(left + nudge, 0);
    move(right + nudge, 1);
    EXPECT_THAT(takeSounds(), IsEmpty());

    const Vec2 way = towardsItsBox();
    move(right + way, 1);
    play(0.5F);
    up(left, 0);
    // The finger has already been judged, so moving on must not sort a second toy.
    move(right + way * 2, 1);
    EXPECT_THAT(takeSounds(), ElementsAre(StartsWith("slRight")));
    EXPECT_THAT(hudNumbers(), ElementsAre(44, 1));
}

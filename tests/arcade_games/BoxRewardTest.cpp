/*
 * Opens the box scene with three boxes, two and one, and checks that the prize, the messages and
 * the scene that follows agree with the box tapped. Where there is a choice, the game is
 * relaunched with an unchanged seed for each box, so exactly one of the rounds has to win.
 */
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameSharedService.h"
#include "arcade_games/box_reward/MiniGameBoxScene.h"
#include "hospital/KP_StartScene.h"
#include "support/MiniGameTest.h"

using namespace engine;

namespace {

class BoxReward : public MiniGameTest {
  protected:
    std::vector<Node*> boxes() {
        waitFor<MiniGameBoxScene>();
        play(0.4F);
        return findAll(common("xz1.png"));
    }
};

} // namespace

ON_EVERY_SCREEN(BoxReward);

TEST_P(BoxReward, OneOfThreeBoxesHoldsThePrize) {
    int wins = 0;
    for (int choice = 0; choice < 3; ++choice) {
        launch(); // The same seed hides the prize in the same box.
        open("MiniGameBoxScene");
        // A winning round sets this flag, so it is cleared before each choice; otherwise a later
        // losing round could read the earlier win.
        settings().save("PROP_TEDDY", false);
        const Vec2 box = boxes().at(choice)->worldBox().centre();
        snap("boxes");
        tap(box);
        play(0.95F);
        const bool won = sees(common("xz5.png"));
        wins += won ? 1 : 0;
        EXPECT_NEAR(the(common(won ? "xz5.png" : "xz3.png"))->worldBox().centre().x, windowSize().width / 2, 1);
        snap(won ? "box-full" : "box-empty");

        play(1.9F);
        // This tap has to be ignored: the checks below still expect the message page, and only the
        // second tap leads on, to the start scene after a win or the main page after a loss.
        tap(common("done1.png")); // Too early.
        play(0.2F);
        snap(won ? "box-won" : "box-lost");
        EXPECT_TRUE(sees(common(won ? "congrat.png" : "sorry.png")));
        EXPECT_EQ(sees(common("prize_teddy.png")), won);
        EXPECT_EQ(settings().getBool("PROP_TEDDY"), won);

        tap(common("done1.png"));
        EXPECT_EQ(find<KP_StartScene>() != nullptr, won);
        EXPECT_EQ(find<MiniGameMainPage>() != nullptr, !won);
    }
    EXPECT_EQ(wins, 1);
}

TEST_P(BoxReward, TwoBoxesStandEitherSideAndOneOfThemWins) {
    for (const int seed : {1, 2, 3}) {
        // The seed is set before launch, and both rounds share it, so the prize stays put while
        // the choice changes.
        options.seed = seed;
        int wins = 0;
        for (const auto& [choice, place] : {std::pair{0, 0.3F}, {1, 0.7F}}) {
            launch();
            waitFor<KP_StartScene>();
            director().pushScene(MiniGameBoxScene::scene(2));
            const auto both = boxes();
            // Stops the test here on a wrong count, because the lines below index the list with 0
            // and 1.
            ASSERT_EQ(both.size(), 2);
            // On a bar 500 wide, the boxes belong at 150 and 350.
            EXPECT_FLOAT_EQ(both[choice]->x(), place * the(common("boxBar.png"))->width());
            tap(both[choice]->worldBox().centre());
            play(1.1F);
            wins += sees(common("congrat.png")) ? 1 : 0;
        }
        EXPECT_EQ(wins, 1);
    }
}

TEST_P(BoxReward, ALoneBoxWinsWithoutAPrizeAndLeavesTheLastScene) {
    launch();
    waitFor<KP_StartScene>();
    MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
    director().pushScene(MiniGameBoxScene::scene(1));
    tap(boxes().at(0)->worldBox().centre());
    play(3);
    EXPECT_TRUE(sees(common("congrat.png")));
    tap(common("done1.png"));
    waitFor<KP_StartScene>(1);
}

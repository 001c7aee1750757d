/*
 * Exercises what the mini-games share: rules, hub, count-down, pause, result, unlock runs and the
 * gem pop-up. Tests under MiniGameRules check helpers and single layers, while those under
 * Framework walk through whole flows by tapping pictures and then check scene depth, numbers
 * shown, sounds and settings. Scene counts matter throughout: the title is 1, the hub over it 2
 * and a game or rules page over that 3, so a double tap that pushed or popped twice shows up as a
 * wrong depth. Globals such as getCoin and globle_GameId carry results between scenes.
 */
#include "app/Runtime.h"
#include "application/AllMiniGames.h"
#include "arcade/MiniGameCatalogue.h"
#include "arcade/MiniGameLevel.h"
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameParts.h"
#include "arcade/MiniGamePurchasePopLayer.h"
#include "arcade/MiniGameReminder.h"
#include "arcade/MiniGameResult.h"
#include "arcade/MiniGameResultLayer.h"
#include "arcade/MiniGameSharedService.h"
#include "arcade/MiniGameTapLayer.h"
#include "arcade_games/find_diff/MiniGameFindDiffScene.h"
#include "core/Coins.h"
#include "core/GameSharedService.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "kit_scene/PXIAPScene.h"
#include "screens/Screens.h"
#include "support/MiniGameTest.h"

#include <set>
#include <typeindex>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Framework : public MiniGameTest {
  protected:
    MiniGameRun* game() { return waitFor<MiniGameRun>(); }

    /// Twice before the next tick, as a drumming child manages.
    void doubleTap(const std::string& name) {
        // The point is fixed before the first press, so the second tap lands there even if the
        // button has moved or gone by then.
        const Vec2 point = waitFor(common(name))->worldBox().centre();
        down(point);
        up(point);
        tap(point);
    }

    /// The hub as a run of `id` leaves it that has brought the balance to 537.
    void openHubAfterRun(int id, int coinsWon) {
        open("KP_StartScene");
        settings().save("My_Coins", 537);
        globle_GameId = id;
        // The balance above already includes these coins, which is why the hub's display starts
        // below it.
        getCoin = coinsWon;
        tap("pt_play4.png");
    }

    /// As an unlock tip does, with a target of 10.
    void openUnlockRules(UnlockStateOnPlayMiniGames prize) {
        open("KP_StartScene");
        auto* shared = GameSharedService::getGameInstance();
        shared->setUnlockStateOnPlayMiniGames(prize);
        // This index and the one below are the 2 and the 3 in the key LEVEL_2_MINI_3 that a won
        // stage is expected to store.
        shared->setMiniGameLevelIndex(2);
        shared->setPeopleIndex(3);
        isMiniGamePractice = false;
        globle_GameId = kFindDiffGame;
        targetScore = 10;
        desktop::pushNow(MiniGameReminder::scene(kFindDiffGame));
        play(0.5F);
    }

    void finishWith(int score) {
        game()->setScore(score);
        confirmGameOver();
    }
};

using MiniGameRules = GameTest;

} // namespace

// Runs the TEST_P cases below once for each screen shape; the TEST_F cases are not multiplied.
ON_EVERY_SCREEN(Framework);

TEST_F(MiniGameRules, CoinsFollowTheScoreUpToFifty) {
    struct Case {
        int game, score, coins;
    };
    // Coins rise in proportion and are rounded down. The first game pays 50 from 54 points, so 27
    // points give 25, and 53 give 49.07, hence 49. Scores past the full mark stay at 50, negative
    // ones pay nothing, and neither does an id without a game.
    for (const auto [game, score, coins] : std::vector<Case>{{kFindDiffGame, 0, 0},
                                                             {kFindDiffGame, 27, 25},
                                                             {kFindDiffGame, 53, 49},
                                                             {kFindDiffGame, 54, 50},
                                                             {kFindDiffGame, 9999, 50},
                                                             {kSortingGame, 45, 25},
                                                             {kSortingGame, 89, 49},
                                                             {kSortingGame, 90, 50},
                                                             {kJumpLadderGame, 120, 50},
                                                             {kBirdFlyGame, 2199, 49},
                                                             {kJumpGame, 30000, 50},
                                                             {kBreakOutGame, 99, 49},
                                                             {kFishingGame, 70, 50},
                                                             {kWhackGame, -159, 0},
                                                             {kWhackGame, 8000, 50},
                                                             {kNoGame, 60, 0},
                                                             {10, 60, 0}}) {
        chooseMiniGame(game);
        EXPECT_EQ(calculateMiniGameCoins(score), coins) << "game " << game << ", score " << score;
    }
}

TEST_F(MiniGameRules, RandomNumbersStayInRangeAndAnEmptyRangeAnswers) {
    const auto drawn = [](int low, int high) {
        std::set<int> values;
        // With three possible values, 200 draws make it practically impossible to miss one by
        // chance.
        for (int i = 0; i < 200; ++i) {
            values.insert(createRandomInt(low, high));
        }
        return values;
    };
    EXPECT_THAT(drawn(1, 3), ElementsAre(1, 2, 3));
    // A negative lower bound counts as 0.
    EXPECT_THAT(drawn(-96, 1), ElementsAre(0, 1));
    // An upper bound below the lower one yields the lower. The next case combines both rules: -3
    // is raised to 0, which then lies above -1, so 0 is the answer.
    EXPECT_THAT(drawn(5, 2), ElementsAre(5));
    EXPECT_THAT(drawn(-3, -1), ElementsAre(0));
}

TEST_F(MiniGameRules, AnUnknownGameLeavesTheSceneAlone) {
    launch();
    // Compared by address below, so even a fresh copy of the same scene would fail.
    const Scene* title = director().runningScene();
    replaceSceneWithMiniGame(10);
    step();
    EXPECT_EQ(director().runningScene(), title);
    EXPECT_THAT(takeProblems(), ElementsAre("No mini-game has the id 10"));
}

TEST_F(MiniGameRules, LayersAreFittedAgainstTheEdgesNamed) {
    launch();
    auto* layer = Layer::create();
    const auto placeBy = [&](void (*fit)(Node*, Size), Size design) {
        fit(layer, design);
        EXPECT_EQ(layer->scaleX(), 2);
        return layer->position();
    };
    // The expected numbers follow from a window of 640 by 960. The narrow design scales by the
    // smaller of 5.33 and 2 to a width of 240, leaving 400 free, or 200 on either side when
    // centred. The low one becomes 200 high and leaves 760 beneath it at the top.
    constexpr Size kNarrow{120, 480};
    constexpr Size kLow{320, 100};
    EXPECT_EQ(placeBy(MiniGameUtil::scaleLayerToMiddleBottom, kNarrow), Vec2(200, 0));
    EXPECT_EQ(placeBy(MiniGameUtil::scaleLayerToRightbottom, kNarrow), Vec2(400, 0));
    EXPECT_EQ(placeBy(MiniGameUtil::scaleLayerToRightTop, kNarrow), Vec2(400, 0));
    EXPECT_EQ(placeBy(MiniGameUtil::scaleLayerToMiddleTop, kLow), Vec2(0, 760));
    EXPECT_EQ(placeBy(MiniGameUtil::scaleLayerToLeftTop, kLow), Vec2(0, 760));
    EXPECT_EQ(placeBy(MiniGameUtil::scaleLayerToLeftbottom, kLow), Vec2(0, 0));
}

TEST_F(MiniGameRules, AShadeSwallowsAndRemembersATouchUnlessHiddenOrOnlyAHolder) {
    using MINIGAMEUI::MiniGamePopLayer;
    open("KP_StartScene");
    // Held by a RefPtr because the tap removes the shade from its parent, and wasTouched() is read
    // after that.
    const RefPtr shade = desktop::showOnTop(MiniGamePopLayer::create());
    tap("pt_anniu1.png");
    // The button beneath would have stopped the music, so music still playing proves that the
    // shade kept the tap.
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(shade->wasTouched());
    EXPECT_FALSE(shade->parent());

    const auto* holder = desktop::showOnTop(MiniGamePopLayer::create(Node::create()));
    // Neither of these two shades may take the tap, so this time it reaches the button and the
    // music stops.
    auto* hidden = desktop::showOnTop(MiniGamePopLayer::create());
    hidden->setVisible(false);
    tap("pt_anniu1.png");
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(holder->wasTouched() || hidden->wasTouched());
}

TEST_F(MiniGameRules, ADecoratedShadeStaysUntilClosedAndTakesItsBackgroundAlong) {
    open("KP_StartScene");
    const auto show = [] {
        return desktop::showOnTop(MINIGAMEUI::MiniGamePopLayer::create({.background = "MiniGames/UICommon/bg.png",
                                                                        .scene = director().runningScene(),
                                                                        .titleBar = "MiniGames/UICommon/bar1.png",
                                                                        .closeNormal = "x1.png",
                                                                        .icon = "MiniGames/UICommon/clock.png"}));
    };
    show();
    tap(windowSize().centre());
    // The background hangs on the scene and not on the shade, so removing the shade alone would
    // leave it behind.
    EXPECT_EQ(the("MiniGames/UICommon/bg.png")->parent(), director().runningScene());
    EXPECT_EQ(the("MiniGames/UICommon/clock.png")->worldBox().centre(),
              the("MiniGames/UICommon/bar1.png")->worldBox().centre());
    tap("x1.png");
    EXPECT_FALSE(sees("MiniGames/UICommon/bg.png") || sees("x1.png"));

    // Closing from code, without a sender, has to tidy up just as the close button does.
    show()->closeView(nullptr);
    EXPECT_FALSE(sees("MiniGames/UICommon/bg.png") || sees("x1.png"));
}

TEST_F(MiniGameRules, AnUnlockResultUploadsItsCoinsAsGems) {
    open("KP_StartScene");
    settings().save("My_Gems", 5);
    desktop::showOnTop(MiniGameResultLayer::scene(40, 37, 52));
    find<MiniGameResultLayer>()->upLoadData();
    // The 5 gems saved above plus the 37 coins make 42; the coin balance must stay untouched.
    EXPECT_EQ(settings().getInt("My_Gems"), 42);
    EXPECT_EQ(getCoin, 37);
    EXPECT_EQ(coins::balance(), 0);
}

TEST_P(Framework, ADragFromACellScrollsToTheLastGameAndChoosesNothing) {
    tap("pt_play4.png");
    const Rect first = waitFor(common("game1.png"))->worldBox();
    EXPECT_LE(first.top(), the(common("bar1.png"))->worldBox().y) << "the bar must not cover the first row";
    snap("hub");

    const Vec2 start = the(common("game3.png"))->worldBox().centre();
    // Starts on a cell, so the same finger could either choose that game or scroll. The unchanged
    // depth of 2 shows that it only scrolled.
    drag(start, start + Vec2{0, 400}, 10);
    play(2);
    EXPECT_EQ(director().sceneCount(), 2);
    EXPECT_GE(the(common("game8.png"))->worldBox().y, 0);
    snap("hub-scrolled");

    // The first row has scrolled up behind the bar by now, and this point lies within the bar.
    tap(Vec2{first.centre().x, windowSize().height - 50});
    EXPECT_EQ(director().sceneCount(), 2) << "a cell beneath the bar is out of reach";
    EXPECT_NEAR(the(common("guanbi1.png"))->worldBox().width, the(common("guanbi1.png"))->width(), 0.01F)
        << "not stretched with the bar";

    // A slow drag adds up to a drag all the same.
    const Vec2 seventh = the(common("game7.png"))->worldBox().centre();
    // Twelve units in all must count as a drag, while the four units further down must still count
    // as a tap.
    drag(seventh, seventh - Vec2{0, 12}, 6);
    play(1);
    EXPECT_EQ(director().sceneCount(), 2);

    // A finger that only trembles is still a tap.
    const Vec2 last = the(common("game8.png"))->worldBox().centre();
    drag(last, last - Vec2{0, 4}, 2);
    waitFor(common("remind8.png"), 1);
    EXPECT_EQ(globle_GameId, kSortingGame);
    EXPECT_EQ(targetScore, 80);
}

TEST_P(Framework, AGridWhoseRowsAllShowStaysPutUnderASwipe) {
    tap("pt_play4.png");
    const Rect first = waitFor(common("game1.png"))->worldBox();
    const bool allShow = the(common("game8.png"))->worldBox().y >= 0;
    for (const float swipe : {400, -400}) {
        // Centres the swipe on the window: for 400 it runs from 200 below the middle to 200 above,
        // and for -400 the other way round.
        const Vec2 start = windowSize().centre() - Vec2{0, swipe / 2};
        drag(start, start + Vec2{0, swipe}, 10);
        play(2);
        // Where some rows are hidden the grid may move, and only its return to the top after the
        // second swipe is checked.
        if (allShow) {
            EXPECT_EQ(the(common("game1.png"))->worldBox(), first) << "after a swipe of " << swipe;
        }
    }
    EXPECT_NEAR(the(common("game1.png"))->worldBox().top(), first.top(), 0.01F) << "back at its top";
    EXPECT_EQ(allShow, windowSize().height >= 1386) << "which shapes show every row";
}

TEST_P(Framework, TheHubIgnoresTapsUntilItHasCountedTheCoinsUp) {
    openHubAfterRun(kBreakOutGame, 37);
    // The coin must appear in the cell of the game that was just played.
    EXPECT_EQ(the(common("jinbi1.png"))->parent(), the(common("game4.png"))->parent());
    tap(common("game1.png")); // Once the hub has settled, 0.3 s after it came.
    tap(common("guanbi1.png"));
    step(14);
    snap("hub-coin");
    // Counting starts at 537 - 37 = 500. That the hub is still here and counting also shows that
    // both taps above were ignored.
    EXPECT_THAT(numbersShown(), ElementsAre(500));
    // Stops one coin short of the end, so that the last step up to 537 is seen separately.
    step(20 + 3 * 17);
    EXPECT_THAT(numbersShown(), ElementsAre(536));
    step(3);
    EXPECT_THAT(numbersShown(), ElementsAre(537));
    EXPECT_FALSE(sees(common("jinbi1.png")));

    doubleTap("game1.png");
    // Title, hub and a single rules page, although the cell was tapped twice.
    EXPECT_EQ(director().sceneCount(), 3);
}

TEST_P(Framework, TheHubComesAliveWhateverTheLastRunLeft) {
    // Three awkward leftovers: an ordinary win, a win of 600 that exceeds the balance of 537 and
    // names no game, and a negative win.
    for (const auto& [id, coinsWon] : {std::pair<int, int>{kWhackGame, 12}, {kNoGame, 600}, {kJumpGame, -3}}) {
        openHubAfterRun(id, coinsWon);
        playUntil([] { return getCoin == 0; }, 5);
        EXPECT_THAT(numbersShown(), ElementsAre(537));

        // Remembered now, because the close button may be gone when the spot is tapped again
        // below.
        const Vec2 close = the(common("guanbi1.png"))->worldBox().centre();
        doubleTap("guanbi1.png");
        tap(the(common("game1.png"))->worldBox().centre());
        tap(close);
        play(1);
        // Closing twice, then tapping a cell and the old close spot, must pop the hub alone and
        // leave the title.
        EXPECT_EQ(director().sceneCount(), 1) << id;
    }
}

TEST_P(Framework, TheGiftAndBothCoinDialogsLeadToTheHub) {
    open("KP_StartScene");
    find<PXIAPScene>()->addMiniGameButton(desktop::showOnTop(Layer::create()))->setPosition(windowSize().centre());
    tap("common/ui_gift.png");
    EXPECT_TRUE(find<MiniGameMainPage>());

    open("KP_StartScene");
    // Besides the gift button, two coin dialogs offer a way to the hub, and each is tried from a
    // newly opened scene.
    desktop::showOnTop(KP_CoinsNotEnoughDialog::create(true, 100, "uk_tuiret.png", 0));
    play(1);
    tap("uk_fc1.png");
    EXPECT_TRUE(find<MiniGameMainPage>());

    open("KP_PurchaseCoinsLayer");
    play(1);
    tap("get1.png");
    EXPECT_TRUE(find<MiniGameMainPage>());
}

TEST_P(Framework, TheCountDownShieldsTheGameAndTheClockBeepsItsLastSeconds) {
    enterFromTitle(kFindDiffGame);
    takeSounds();
    step(20);
    snap("count-down");
    // Pause lies under the count-down, so this tap must not get through; the run is still waiting
    // 210 steps later.
    tap(common("pause1.png"));
    step(210);
    EXPECT_EQ(game()->getRunState(), RunState::Waiting);
    passStartPopUp();
    EXPECT_THAT(takeSounds(), ElementsAre("Common_countdown.mp3", "Common_countdown.mp3", "Common_countdown_go.mp3"));

    // The three stretches add up to 2700 steps, which is 45 seconds at 60 steps a second. After
    // 2030 of them 11.17 seconds remain, shown as 11, and no beep has sounded yet.
    step(2030);
    EXPECT_THAT(hudNumbers(), ElementsAre(11, 0));
    EXPECT_THAT(takeSounds(), IsEmpty());
    // Five steps short of the end the game must still run, which pins the finish to within those
    // five steps.
    step(665);
    EXPECT_FALSE(isGameOver());
    step(5);
    EXPECT_TRUE(isGameOver());
    EXPECT_EQ(takeSounds(), Entries(11, "counter.mp3"));
}

TEST_P(Framework, TheTapThatStartsAGameDoesNotReachIt) {
    open("MiniGameTapLayer");
    takeSounds();
    // Pressed without lifting and aimed at a picture of the game, so a touch that leaked through
    // would be heard as a sound.
    down(findAll<Picture>().front()->sprite->worldBox().centre());
    EXPECT_FALSE(game()->isPlaying());
    step();
    EXPECT_TRUE(game()->isPlaying());
    EXPECT_FALSE(find<MiniGameTapLayer>());
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_P(Framework, PauseStopsTheClockAndEachWayOutLeavesItsStack) {
    startFromTitle(kFindDiffGame);
    play(2.5F);
    // The serial tells a resumed run from a restarted one.
    const int firstRun = game()->serial();
    game()->setScore(8);

    doubleTap("pause1.png");
    EXPECT_EQ(director().sceneCount(), 4);
    takeHostCalls();
    runtime().pressKey(Key::Back);
    EXPECT_THAT(takeHostCalls(), ElementsAre("showExitConfirmDlg"));
    // Ten seconds on the pause page must not count: 45 less the 2.5 played leaves 42.5, shown as
    // 42 after resuming.
    play(10);
    doubleTap("x1.png");
    EXPECT_EQ(game()->serial(), firstRun);
    step(2);
    EXPECT_THAT(hudNumbers(), ElementsAre(42, 8));
    EXPECT_EQ(director().sceneCount(), 3);

    tap(common("pause1.png"));
    doubleTap("re1.png");
    EXPECT_THAT(hudNumbers(), ElementsAre(45, 0));
    // The restart takes the old run's place; if it were pushed on top, the depth would be 4.
    EXPECT_EQ(director().sceneCount(), 3);
    passStartPopUp();

    game()->setScore(8);
    tap(common("pause1.png"));
    doubleTap("quit1.png");
    EXPECT_TRUE(find<MiniGameMainPage>());
    // Quitting leads back to the hub over the title, and the abandoned score brings neither coins
    // nor a high score.
    EXPECT_EQ(director().sceneCount(), 2);
    EXPECT_EQ(coins::balance(), 0);
    EXPECT_FALSE(settings().get("GAME_ONE_HIGHSCORE"));
}

TEST_P(Framework, TheResultCannotBeSkippedAndPaysOnce) {
    open("MiniGameResult");
    step(31);
    const Vec2 quit = the(common("quit1.png"))->worldBox().centre();
    // This early tap must not pay. The double tap that follows must pay 37 once; paying for both
    // taps would give 74.
    tap(quit);
    EXPECT_EQ(coins::balance(), 0);
    doubleTap("quit1.png");
    EXPECT_EQ(coins::balance(), 37);
    EXPECT_EQ(director().sceneCount(), 2);
}

TEST_P(Framework, TheResultsRestartPaysAndStartsTheSameGameAgainOverTheHub) {
    int paid = 0;
    for (const MiniGameEntry& entry : allMiniGames()) {
        SCOPED_TRACE(entry.className);
        open(entry.className);
        const int depth = director().sceneCount();
        const MiniGameRun* run = find<MiniGameRun>();
        // The concrete class is noted while the run still exists, since the restart replaces it.
        const std::type_index played = typeid(*run);
        showMiniGameResult(10, 9, 10);
        find<MiniGameResult>()->initGameOver();
        play(1);
        find<MiniGameResult>()->Restart(nullptr);
        step();
        // The balance carries over from game to game, so it should read 9, then 18, then 27 and so
        // on.
        EXPECT_EQ(coins::balance(), paid += 9);
        EXPECT_FALSE(find<MiniGameResult>());
        const MiniGameRun* again = waitFor<MiniGameRun>();
        EXPECT_EQ(std::type_index(typeid(*again)), played);
        EXPECT_EQ(director().sceneCount(), depth);

        // Removing the new run uncovers what lies beneath it.
        director().popScene();
        step();
        EXPECT_TRUE(find<MiniGameMainPage>()) << "the hub is still beneath";
    }
}

TEST_P(Framework, AStageIsLostThenWonOnTheSecondTry) {
    openUnlockRules(kMiniGamesUnlockScene);
    snap("unlock-rules");
    EXPECT_TRUE(sees("ui_smtr_3.png") && sees("MiniGameTip/ui_dhnr4.png"));
    EXPECT_THAT(numbersShown(), ElementsAre(10));
    const Node* name = the(common("name6.png"));
    EXPECT_NEAR(name->worldBox().width, name->width(), 0.01F) << "not stretched with the bar";
    EXPECT_EQ(the(common("gamenamebar.png"))->worldBox().x, 0);
    doubleTap("start.png");
    // A run with a target shows it as a third number after the clock and the score.
    EXPECT_THAT(hudNumbers(), ElementsAre(45, 0, 10));
    play(0.5F);
    snap("unlock-run");

    // One point short of the target is a loss: there is no button to finish with, and restarting
    // keeps the depth at 2.
    finishWith(9);
    EXPECT_FALSE(sees(common("done1.png")));
    doubleTap("re1.png");
    EXPECT_EQ(director().sceneCount(), 2);

    // Reaching the target exactly is enough to win.
    finishWith(10);
    snap("unlock-won");
    EXPECT_FALSE(sees(common("quit1.png")));
    doubleTap("done1.png");
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_EQ(miniGameUnlockState, UnlockOutcome::StageWon);
    EXPECT_TRUE(settings().getBool("LEVEL_2_MINI_3"));
    // A won stage stores its key but pays no coins.
    EXPECT_EQ(coins::balance(), 0);
}

TEST_P(Framework, AToolRunIsGivenUpLeftOrWonAndStoresNoStage) {
    const auto start = [this](UnlockStateOnPlayMiniGames prize, const char* goal) {
        openUnlockRules(prize);
        EXPECT_TRUE(sees(goal));
        tap(common("start.png"));
    };
    start(kMiniGamesUnlockTool, "MiniGameTip/ui_dhnr4_2.png");
    game();
    passStartPopUp();
    // Leaving through the pause page reports no outcome, whereas quitting after a lost run, as in
    // the next part, reports GaveUp.
    tap(common("pause1.png"));
    doubleTap("quit1.png");
    EXPECT_TRUE(sees("pt_play4.png"));
    EXPECT_EQ(miniGameUnlockState, UnlockOutcome::None);

    start(kMiniGamesUnlockCloth, "MiniGameTip/ui_dhnr4_1.png");
    finishWith(0);
    doubleTap("quit1.png");
    EXPECT_EQ(miniGameUnlockState, UnlockOutcome::GaveUp);

    start(kMiniGamesUnlockTool, "MiniGameTip/ui_dhnr4_2.png");
    finishWith(30);
    tap(common("done1.png"));
    EXPECT_EQ(miniGameUnlockState, UnlockOutcome::ToolWon);
    // The indices are the same as for a stage, so a tool run that stored its win like a stage
    // would leave this key behind.
    EXPECT_FALSE(settings().get("LEVEL_2_MINI_3"));
}

TEST_P(Framework, TheGemPopUpSellsOnlyWhatIsAffordable) {
    // Stands in for the page that sells the card: it counts the calls and saves the unlock, as the
    // commit check at the end requires.
    struct Buyer final : MiniGamePurchaseFinishedDelegate {
        void purchaseFinished(Node* /*sender*/) override {
            ++purchases;
            settings().save("card_unlocked", true);
        }
        int purchases = 0;
    } buyer;
    const auto offerWith = [&](int gems, MiniGamePurchaseFinishedDelegate* delegate = nullptr) {
        open("KP_StartScene");
        settings().save("My_Gems", gems);
        desktop::showOnTop(MiniGamePurchasePopLayer::scene(300, delegate));
        play(0.5F);
        EXPECT_THAT(numbersShown(), ElementsAre(gems, 300));
    };

    offerWith(300); // No one to hand the unlock to.
    tap(common("unlock1.png"));
    EXPECT_FALSE(find<MiniGamePurchasePopLayer>());
    // The default of -1 tells a missing key apart from a balance of 0.
    EXPECT_EQ(settings().getInt("My_Gems", -1), 300);

    // One gem too few, so the tap on the unlock picture must not reach the buyer.
    offerWith(299, &buyer);
    tap(common("unlock3.png"));
    EXPECT_EQ(buyer.purchases, 0);
    tap(common("play1.png"));
    tap(common("guanbi1.png"));
    waitFor("pt_play4.png");
    EXPECT_FALSE(find<MiniGamePurchasePopLayer>());

    // Exactly the price: the purchase goes through and leaves 0, and the second tap must not buy
    // again.
    offerWith(300, &buyer);
    int commits = 0;
    settings().onCommit([&] { ++commits; });
    doubleTap("unlock1.png");
    // The callback holds a reference to the local counter, so it is taken off before that goes out
    // of scope.
    settings().onCommit({});
    EXPECT_EQ(buyer.purchases, 1);
    EXPECT_EQ(settings().getInt("My_Gems", -1), 0);
    EXPECT_EQ(commits, 1) << "the gems and the unlock are one commit";
}

TEST_P(Framework, APropIsKeptOnlyByTheHubThatItsPopUpOpens) {
    open("MiniGameCommomPopLayer");
    play(0.5F);
    tap(common("win1.png"));
    // The hub opened from the pop-up keeps the prop. Closing it and entering from the title must
    // clear the prop, as it would otherwise turn up in an unrelated visit.
    EXPECT_TRUE(MiniGameSharedService::getGameInstance()->getPropInfoNode());
    tap(common("guanbi1.png"));
    tap("pt_play4.png");
    EXPECT_FALSE(MiniGameSharedService::getGameInstance()->getPropInfoNode());
}

TEST_P(Framework, TheStagePopUpShowsTheGamesNumber) {
    launch();
    // The number shown is the id plus 2, so 4 gives 6 and 8 gives 10; the ids 9 and kNoGame show
    // 0.
    for (const auto& [id, number] : {std::pair{4, 6}, {8, 10}, {9, 0}, {kNoGame, 0}}) {
        globle_GameId = id;
        desktop::showOnTop(MiniGameLevel::scene());
        play(0.5F);
        EXPECT_THAT(numbersShown(), ElementsAre(number));
        // Closed on each round, so that the next one finds a single pop-up's number.
        tap(common("mok1.png"));
        EXPECT_FALSE(find<MiniGameLevel>());
    }
}

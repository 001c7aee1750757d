/*
 * Opens the shop, unlock, level, pause and greeting dialogs over a launched title screen, taps
 * their buttons by picture name and checks the coins, sounds, host calls and reports that follow.
 * The fixture is itself the dialogs' delegate: its callbacks append words to one list, which
 * takeHeard returns and empties, so a check sees just what came since the previous one. A tap on
 * the title's music switch tells whether a dialog still holds back touches. Locks are opened by a
 * won mini game or a finished video, and hasVideo decides where a lock's button leads.
 */
#include "arcade_games/break_out/MiniGameBreakOutScene.h"
#include "arcade_games/find_diff/Picture.h"
#include "core/Coins.h"
#include "core/GameDataService.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/UI_CheerfulBalloon.h"
#include "dialogs_alt/UI_EnergyNotEnoughDialog.h"
#include "dialogs_alt/UI_GoToMiniGameTipLayer.h"
#include "dialogs_alt/UI_GoToUnlockToolTipLayer.h"
#include "dialogs_alt/UI_LevelUpDialog.h"
#include "dialogs_alt/UI_NotEnoughDialog.h"
#include "dialogs_alt/UI_PauseMenuLayer.h"
#include "dialogs_alt/UI_PurchaseCoinsLayer.h"
#include "dialogs_alt/UI_PurchasePotionDialog.h"
#include "dialogs_alt/UI_PurchaseTabletDialog.h"
#include "dialogs_alt/UI_SimpleLevelUpDialog.h"
#include "dialogs_alt/UI_UnlockFoodDialog.h"
#include "dialogs_alt/UI_UnlockToolDialog.h"
#include "dialogs_alt/UI_WelcomePeopleTalk.h"
#include "host/Host.h"
#include "rendering/Image.h"
#include "screens/Screens.h"
#include "support/MiniGameTest.h"
#include "text/BitmapLabel.h"

using namespace engine;
using desktop::showOnTop;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A host that may have a video ready, and keeps the last call.
struct PhoneHost final : Host {
    HostValue call(const HostCall& call) override {
        last = call;
        // Any other question gets an empty value, so hasVideo is the one answer a test can steer.
        return call.method == "isCacheRewardedVideo" ? HostValue(hasVideo) : HostValue();
    }

    // While this is false an unlock button starts a mini game; set to true, the same button asks
    // the host for a video.
    bool hasVideo = false;
    HostCall last;
};

/// Opens the dialogs over the title, and writes down what they report.
class AltDialogs : public MiniGameTest,
                   public UI_PurchaseCoinsDelegate,
                   public UI_PurchasePotionDelegate,
                   public UI_PurchaseTabletDelegate,
                   public UI_ToolPurchaseDelegate,
                   public UI_GoToMiniGameTipLayerDelegate,
                   public UI_GoToUnlockToolTipLayerDelegate,
                   public VXLevelUpDialogDelegate,
                   public VXSimpleLevelUpDialogDelegate,
                   public UI_WelcomePeopleTalkDelegate,
                   public UI_CheerfulBalloonDelegate {
  protected:
    void SetUp() override {
        launch();
        setHost(host);
        play(1);
        // Kept as a point and not as a node, so that reachesTitle taps the same place whatever
        // lies over it.
        musicSwitch = the("pt_anniu1.png")->worldBox().centre();
    }

    void coinsLayerFinished() override { heard.emplace_back("coins finished"); }
    void coinsLayerClosed() override { heard.emplace_back("coins closed"); }
    // The flag is written as a number: true is heard as "potion 1", false as "potion 0".
    void purchasePotionFinished(bool kind) override { heard.push_back(format("potion %d", kind)); }
    void purchaseTabletFinished() override { heard.emplace_back("tablet"); }
    // A tool is written down by its picture, so the one made by tool() is heard as "tuertie.png".
    void toolPurchaseFinished(Node* tool) override { heard.emplace_back(tool->picture()); }
    void stageUnlockFinished() override { heard.emplace_back("stage"); }
    void toolUnlockFinished(Node* item) override { heard.emplace_back(item->picture()); }
    void upLevelSuccess() override { heard.emplace_back("level"); }
    void closeUpLevelDialog() override { heard.emplace_back("level closed"); }
    void simpleLevelUpFinished() override { heard.emplace_back("banner"); }
    void welcomeTalkFinished() override { heard.emplace_back("talk"); }
    void cheerfulBalloonFinished() override { heard.emplace_back("balloons"); }
    Entries takeHeard() { return std::exchange(heard, {}); }

    static GameSharedService* shared() { return GameSharedService::getGameInstance(); }
    static Node* tool() { return Sprite::create("tuertie.png"); }

    /// Lets a panel grow in first.
    void press(const std::string& picture) {
        play(0.3F);
        // What was heard and called before the tap is thrown away, so a takeSounds or
        // takeHostCalls after press tells of this tap alone.
        takeSounds();
        takeHostCalls();
        tap(picture);
    }

    /// The title's music switch lies beside every panel.
    bool reachesTitle() {
        // Compares before with after instead of expecting a fixed state, because a tap that gets
        // through leaves the music switched over for the next call.
        const bool wasPlaying = audio().isMusicPlaying();
        tap(musicSwitch);
        return audio().isMusicPlaying() != wasPlaying;
    }

    void showStageTip(int stage) {
        showOnTop(UI_GoToMiniGameTipLayer::create(0, stage))->setGoToMiniGameTipDelegate(this);
    }
    void showToolTip(UnlockToolType type, int index) {
        showOnTop(UI_GoToUnlockToolTipLayer::create(tool(), type, index))->setGoToUnlockToolTipLayerDelegate(this);
    }

    void reportVideo() {
        shared()->onVideoCompleted();
        // One tick lets the open tip act on the report.
        step();
    }

    /// From the rules page to the first tick of play.
    void startRun() {
        tap(common("start.png"));
        waitFor<MiniGameRun>();
        passStartPopUp();
    }

    /// Keeps the paddle under the ball until the target is reached, and then away from it.
    void winBreakOut() {
        const auto* game = waitFor<MiniGameBreakOutScene>();
        Vec2 finger{find<Plate>()->x(), 100};
        down(finger);
        playUntil(
            [&] {
                // Moves are relative: with the plate at 300 and the ball at 340 the finger goes 40
                // to the right, wherever it is by then. Once the target is reached the plate makes
                // for the side away from the ball, so that the ball is missed and the run ends as
                // a won one.
                const float ball = game->getBalls().front()->x();
                const float farSide = ball < windowSize().width / 2 ? windowSize().width : 0;
                finger.x += (game->getScore() < targetScore ? ball : farSide) - find<Plate>()->x();
                move(finger);
                return !game->isPlaying();
            },
            180);
        up(finger);
    }

    /// The odd picture is the one that has no twin.
    void winFindDiff() {
        while (find<MiniGameRun>()->getScore() < targetScore) {
            // Gives the next set of pictures time to appear before they are compared.
            play(1);
            const auto cells = findAll<Picture>();
            const auto isOdd = [this](const Picture* cell) {
                // Counts the shown sprites with this cell's picture: twins give two or more, the
                // odd one gives exactly one.
                return findAll(std::string(cell->sprite->picture())).size() == 1;
            };
            tap((*std::ranges::find_if(cells, isOdd))->sprite->worldBox().centre());
        }
    }

    // Shared with the engine through setHost, so a test can change hasVideo or read the last call
    // while the game runs.
    std::shared_ptr<PhoneHost> host = std::make_shared<PhoneHost>();

  private:
    Entries heard;
    Vec2 musicSwitch;
};

// Runs each test once per screen; GetParam() is then that screen's size in pixels, which the
// sharing test compares with its picture.
ON_EVERY_SCREEN(AltDialogs);

// Coins

TEST_P(AltDialogs, TheFiveSellersSpendByOneRule) {
    constexpr int kPrice = UI_EnergyNotEnoughDialog::kPrice;
    // One row of the table. The shortage dialog must appear at shortageZ, charges is what the
    // seller itself takes from the balance, and tells is what the delegate must hear after a
    // purchase.
    struct Seller {
        const char* name;
        std::function<void()> show;
        const char* button;
        int shortageZ;
        int charges;
        Entries tells;
        bool staysOpen = false;
    };
    const auto food = [] {
        auto* dialog = showOnTop(UI_UnlockFoodDialog::create(kPrice));
        // This dialog gets its button from the test, wired to clickUnlock, so that it can be
        // pressed by picture like the others.
        addButton(dialog, {"get1.png"}, handler(dialog, &UI_UnlockFoodDialog::clickUnlock), windowSize().centre());
    };
    // Returns the dialog, so that a row can either set a delegate or leave it without one.
    const auto potion = [](bool kind) { return showOnTop(UI_PurchasePotionDialog::create(kPrice, kind)); };
    const auto tablet = [] { return showOnTop(UI_PurchaseTabletDialog::create(kPrice)); };
    const auto lockedTool = [] { return showOnTop(UI_UnlockToolDialog::create(tool(), kPrice, 7)); };
    const char* get = "wvk_ui_get_1.png";
    const char* unlock = "ui_gmdj_1.png";
    // A potion, tablet or tool without a delegate closes but takes no coins, as nobody would
    // receive the goods. Energy and food charge nothing here either. Food stays open after a
    // purchase, and its row is the last, so it covers no other seller.
    const std::vector<Seller> sellers{
        {"energy", [] { showOnTop(UI_EnergyNotEnoughDialog::create()); }, get, 110, 0, {}},
        {"first potion", [&] { potion(true)->setPurchasePotionDelegate(this); }, get, 110, kPrice, {"potion 1"}},
        {"second potion", [&] { potion(false)->setPurchasePotionDelegate(this); }, get, 110, kPrice, {"potion 0"}},
        {"potion for nobody", [&] { potion(true); }, get, 110, 0, {}},
        {"tablet", [&] { tablet()->setPurchaseTabletDelegate(this); }, get, 110, kPrice, {"tablet"}},
        {"tablet for nobody", tablet, get, 110, 0, {}},
        {"tool", [&] { lockedTool()->setToolPurchaseDelegate(this); }, unlock, 140, kPrice, {"tuertie.png"}},
        {"tool for nobody", lockedTool, unlock, 140, 0, {}},
        {"food", food, "get1.png", 140, 0, {}, true},
    };
    for (const Seller& seller : sellers) {
        SCOPED_TRACE(seller.name);
        // One coin short of the price: the largest balance that must still be refused.
        settings().save(setting::kCoins, kPrice - 1);
        seller.show();
        press(seller.button);
        EXPECT_THAT(takeSounds(), ElementsAre("sub_button.mp3"));
        // On a shortage even the food dialog closes and makes way for the shortage dialog.
        EXPECT_FALSE(find<SellingDialog>());
        EXPECT_EQ(waitFor<UI_NotEnoughDialog>(0)->zOrder(), seller.shortageZ);
        EXPECT_EQ(coins::balance(), kPrice - 1);
        EXPECT_THAT(takeHeard(), IsEmpty());
        // Closes the shortage dialog, which would otherwise lie over the seller opened next.
        press("ui_gban_1.png");

        // The balance now equals the price exactly, which must be enough.
        coins::earn(1);
        seller.show();
        press(seller.button);
        EXPECT_FALSE(find<UI_NotEnoughDialog>());
        EXPECT_EQ(find<SellingDialog>() != nullptr, seller.staysOpen);
        // Sellers that charge leave 0, the others leave the whole price untouched.
        EXPECT_EQ(coins::balance(), kPrice - seller.charges);
        EXPECT_EQ(takeHeard(), seller.tells);
    }
}

TEST_P(AltDialogs, WhatASellerHandsOverIsCommittedWithItsPrice) {
    // Stores the goods inside the callback, as a game would, so the test can see whether they
    // reach the settings before the commit that also holds the price.
    struct Buyer final : UI_PurchasePotionDelegate, UI_PurchaseTabletDelegate, UI_ToolPurchaseDelegate {
        void purchasePotionFinished(bool /*kind*/) override { settings().save("potion", true); }
        void purchaseTabletFinished() override { settings().save("tablet", true); }
        void toolPurchaseFinished(Node* /*tool*/) override { settings().save("tool", true); }
    } buyer;
    struct Sale {
        const char* goods;
        std::function<void()> show;
        const char* button;
    };
    const std::vector<Sale> sales{
        {"potion", [&] { showOnTop(UI_PurchasePotionDialog::create(60, true))->setPurchasePotionDelegate(&buyer); },
         "wvk_ui_get_1.png"},
        {"tablet", [&] { showOnTop(UI_PurchaseTabletDialog::create(60))->setPurchaseTabletDelegate(&buyer); },
         "wvk_ui_get_1.png"},
        {"tool", [&] { showOnTop(UI_UnlockToolDialog::create(tool(), 60, 7))->setToolPurchaseDelegate(&buyer); },
         "ui_gmdj_1.png"},
    };
    int commits = 0;
    // Counts how often the settings are committed.
    settings().onCommit([&] { ++commits; });
    for (const Sale& sale : sales) {
        SCOPED_TRACE(sale.goods);
        settings().save(setting::kCoins, 100);
        sale.show();
        play(0.3F);
        // Reset after the dialog has opened, so that only commits caused by the tap are counted.
        commits = 0;
        tap(sale.button);
        // A single commit means that coins and goods are stored together: 100 - 60 = 40 coins, and
        // the goods. With two commits, a stop in between could keep one without the other.
        EXPECT_EQ(commits, 1);
        EXPECT_EQ(coins::balance(), 40);
        EXPECT_TRUE(settings().getBool(sale.goods));
    }
    // The callback refers to the local counter, so it must be taken off before the counter goes
    // out of scope.
    settings().onCommit({});
}

TEST_P(AltDialogs, PotionAndTabletCountTheCoinsAtTheTap) {
    for (const char* dialog : {"UI_PurchasePotionDialog", "UI_PurchaseTabletDialog"}) {
        settings().save(setting::kCoins, 0);
        open(dialog);
        // While the dialog is open, the first label of this type is its price; after it has
        // closed, the same search finds the coin bar below.
        const int price = std::stoi(find<VXImageLabelSpriteFormated>()->getText());
        // Earned after the opening: a dialog that went by the balance of 0 it opened with would
        // refuse the sale.
        coins::earn(price + 500);
        press("wvk_ui_get_1.png");
        EXPECT_EQ(coins::balance(), 500) << dialog;
        EXPECT_EQ(find<VXImageLabelSpriteFormated>()->getText(), "500") << "the hall's coin bar";

        open(dialog);
        // The opposite case: the 500 coins held at the opening are gone by the tap, so the sale
        // must be refused and the balance stay at 0.
        coins::spend(500);
        press("wvk_ui_get_1.png");
        EXPECT_EQ(coins::balance(), 0) << dialog;
        EXPECT_TRUE(find<UI_NotEnoughDialog>());
    }
}

TEST_P(AltDialogs, EnergyGoesByTheCoinsAtItsOpening) {
    showOnTop(UI_EnergyNotEnoughDialog::create());
    // Enough for the price, but earned too late: unlike the potion and tablet dialogs, this one
    // has already made its choice when it opened.
    coins::earn(UI_EnergyNotEnoughDialog::kPrice);
    press("wvk_ui_get_1.png");
    EXPECT_TRUE(find<UI_NotEnoughDialog>());
}

TEST_P(AltDialogs, SellersShowTheirPriceAndCloseWithoutCharge) {
    coins::earn(2000);
    showOnTop(UI_PurchasePotionDialog::create(1230, false))->setPurchasePotionDelegate(this);
    EXPECT_TRUE(sees("wvk_ui_wz_3.png"));
    Entries digits;
    // The label is a row of glyph pictures, each numbered one higher than its digit: 1230 becomes
    // the pictures 2, 3, 4 and 1.
    for (const Node* glyph : find<VXImageLabelSpriteFormated>()->children()) {
        digits.emplace_back(glyph->picture());
    }
    EXPECT_THAT(digits, ElementsAre("wvk_ui_szl_2.png", "wvk_ui_szl_3.png", "wvk_ui_szl_4.png", "wvk_ui_szl_1.png"));
    EXPECT_FALSE(reachesTitle());
    press("wvk_ui_gbbtn_1.png");

    showOnTop(UI_UnlockToolDialog::create(tool(), 1230, 7))->setToolPurchaseDelegate(this);
    // The first text is the price, the second the last argument of create.
    EXPECT_EQ(findAll<BitmapLabel>().at(0)->text(), "1230");
    EXPECT_EQ(findAll<BitmapLabel>().at(1)->text(), "7");
    press("wvk_ui_gbbtn_1.png");

    // Both dialogs are closed now, so touches get through again, with no coins taken and nothing
    // told to the delegate.
    EXPECT_TRUE(reachesTitle());
    EXPECT_EQ(coins::balance(), 2000);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_P(AltDialogs, AShortageLeadsToAVideoThatPays) {
    // Created with false, the dialog's button only closes it.
    showOnTop(UI_NotEnoughDialog::create(false));
    EXPECT_TRUE(sees("ui_wz_2.png"));
    press("ui_tcba_5.png");
    EXPECT_TRUE(reachesTitle());

    // Created with true, the same button leads on to the layer that offers coins for a video.
    showOnTop(UI_NotEnoughDialog::create(true));
    press("ui_tcba_5.png");
    EXPECT_FALSE(find<UI_NotEnoughDialog>());
    EXPECT_EQ(waitFor<UI_PurchaseCoinsLayer>(0)->zOrder(), 110);
    press("ui_get_1.png");
    EXPECT_THAT(takeHostCalls(), ElementsAre("showUnityAds"));
    // The coins are paid on this report from the service and not on the tap, which merely asks the
    // host to show the video.
    shared()->onUnityAdsVideoCompleted();
    press("ui_gban_1.png");
    EXPECT_EQ(coins::balance(), 100);
    EXPECT_FALSE(find<UI_PurchaseCoinsLayer>());

    // This layer has a delegate, and closing it must report twice, in this order. The layer before
    // it had none, so the list holds nothing else.
    showOnTop(UI_PurchaseCoinsLayer::create(this));
    press("ui_gban_1.png");
    EXPECT_THAT(takeHeard(), ElementsAre("coins finished", "coins closed"));
}

// The unlock tips

TEST_P(AltDialogs, AWonRunOpensTheStageForThisPatient) {
    // The unlock is stored for the current patient, so the patient is chosen before the tip opens.
    shared()->setPeopleIndex(2);
    showStageTip(5);
    play(1);
    press("unlock/ul1.png");
    startRun();
    winBreakOut();
    confirmGameOver();
    tap(common("done1.png"));

    waitFor("unlock/ui_suo2.png", 0.1F);
    snap("padlock-open");
    // The outcome of the run is used up by the time the padlock shows open, so it cannot open
    // another lock later.
    EXPECT_EQ(miniGameUnlockState, UnlockOutcome::None);
    play(0.7F);
    EXPECT_THAT(takeHeard(), ElementsAre("stage"));
    // Stages are stored counted from the third: stage 5 is level 3 here, and stage 3 is level 1.
    // The pair turned round, 3 and 2, must stay locked, which shows that patient and level are not
    // mixed up.
    EXPECT_TRUE(UI_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(2, 3));
    EXPECT_FALSE(UI_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(3, 2));
    EXPECT_TRUE(reachesTitle());
}

TEST_P(AltDialogs, TheToolTipOutlastsALostRunAndOpensAfterAWonOne) {
    showToolTip(UnlockToolType::Clothing, 6);
    EXPECT_TRUE(sees("unlock/h5.png"));
    press("unlock/gf1.png");
    // Tells the game that the run was started for clothing.
    EXPECT_EQ(shared()->getUnlockStateOnPlayMiniGames(), kMiniGamesUnlockCloth);
    startRun();
    // Nothing is played in this run, so it ends short of the target.
    confirmGameOver();
    tap(common("quit1.png"));
    play(1);
    EXPECT_THAT(takeHeard(), IsEmpty());

    // The tip is still there with its button after the lost run, so a second attempt needs no new
    // tip.
    press("unlock/gf1.png");
    startRun();
    winFindDiff();
    confirmGameOver();
    tap(common("done1.png"));
    play(0.4F);
    EXPECT_THAT(takeHeard(), ElementsAre("tuertie.png"));
    EXPECT_FALSE(find<UnlockTip>());
    // The lock was opened by the win alone: no coins were paid for it or earned by it.
    EXPECT_EQ(coins::balance(), 0);
}

TEST_P(AltDialogs, AReportedVideoOpensEitherLockOnce) {
    host->hasVideo = true;
    showStageTip(4);
    tap(Vec2{10, 10});
    EXPECT_TRUE(sees("unlock/h1.png"));
    press("unlock/ul1.png"); // Within the first second: the tap has hurried the board in.
    snap("stage-tip-video");
    EXPECT_THAT(takeHostCalls(), ElementsAre("loadRewardedVideo", "logFlurryTimedEvent", "logFlurryEvent"));
    // Asking for the video opens nothing yet; only its completion does.
    EXPECT_FALSE(UI_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(1, 2));
    reportVideo();
    // The end of the video is announced a second way, by notification, yet the stage must be
    // reported once.
    postNotification(notification::kVideoUnlockedScene);
    play(1);
    EXPECT_THAT(takeHeard(), ElementsAre("stage"));
    // The key names the level first and the patient second: stage 4 of patient 1 is level 2.
    EXPECT_TRUE(settings().getBool("LEVEL_2_MINI_1"));

    showToolTip(UnlockToolType::Tool, 1);
    EXPECT_TRUE(sees("unlock/h3.png"));
    press("unlock/gf1.png");
    EXPECT_THAT(takeHostCalls(), testing::Contains("loadRewardedVideo"));
    reportVideo();
    // A repeated report, before the tip has had time to go, must not hand over the tool twice.
    reportVideo();
    play(1);
    EXPECT_THAT(takeHeard(), ElementsAre("tuertie.png"));
    EXPECT_TRUE(reachesTitle());
}

TEST_P(AltDialogs, AClosedStageTipLeavesTheNextVideoToTheTools) {
    host->hasVideo = true;
    showToolTip(UnlockToolType::Clothing, 1);
    EXPECT_TRUE(sees("unlock/h4.png"));
    // The stage tip lies over the tool tip, so for a while two tips wait at once.
    showStageTip(3);
    play(1);
    press("unlock/ul1.png");
    // Closed after its video was asked for. The report that follows therefore goes to the tool
    // tip, though its own button was never pressed, and stage 3 stays locked.
    press("unlock/gb1.png");
    reportVideo();
    play(1);
    EXPECT_THAT(takeHeard(), ElementsAre("tuertie.png"));
    EXPECT_FALSE(UI_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(1, 1));
}

TEST_P(AltDialogs, ATouchWhileALockOpensIsHarmless) {
    const std::array<std::function<void()>, 2> tips{[this] { showStageTip(3); },
                                                    [this] { showToolTip(UnlockToolType::Tool, 1); }};
    for (const auto& show : tips) {
        show();
        reportVideo(); // Before the board has grown in.
        // The tap lands between the report and the end of the opening. On a waiting tip a tap
        // hurries the board in; here it must neither stop the unlock nor bring a second report.
        tap(windowSize().centre());
        play(1);
        EXPECT_THAT(takeHeard(), testing::SizeIs(1));
    }
}

TEST_P(AltDialogs, EachLockHasItsGameAndAnUnknownOneStartsNothing) {
    const auto gameBehind = [this](const char* button) {
        // Cleared first, so that a number found afterwards was set by this press and not by the
        // one before.
        globle_GameId = kNoGame;
        tap(Vec2{10, 10});
        press(button);
        if (globle_GameId != kNoGame) {
            // A started game lies on top of the tip's scene; it is popped so that the tip can be
            // closed below.
            director().popScene();
        }
        press("unlock/gb1.png");
        EXPECT_FALSE(find<UnlockTip>());
        return globle_GameId;
    };
    std::vector<int> games;
    for (int stage = 2; stage <= 7; ++stage) {
        showStageTip(stage);
        games.push_back(gameBehind("unlock/ul1.png"));
    }
    // Stages 3 to 6 alternate between games 4 and 2; 2 and 7 lie just outside the range and start
    // nothing. The exchange also empties the list for the tools.
    EXPECT_THAT(std::exchange(games, {}), ElementsAre(kNoGame, 4, 2, 4, 2, kNoGame));
    for (int index = 0; index <= 7; ++index) {
        showToolTip(UnlockToolType::Tool, index);
        games.push_back(gameBehind("unlock/gf1.png"));
    }
    // Indices 1 to 6 have a game, with 1 and 3 sharing one, while 0 and 7 lie outside.
    EXPECT_THAT(games, ElementsAre(kNoGame, 1, 2, 1, 4, 5, 6, kNoGame));
    EXPECT_EQ(targetScore, 10);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

// Levels

TEST_P(AltDialogs, ALevelGivesItsRewardsOnce) {
    auto* data = GameDataService::getGameInstance();
    // Set before the dialog opens, since the rewards shown are those of the current level.
    data->setCurrentLevel(2);
    open("UI_LevelUpDialog");
    play(0.3F);
    snap("level-rewards");
    EXPECT_TRUE(sees("rq_vmd_powder_1.png") && sees("rq_vmd_balloon.png") && sees("ui_xsts_gk_3.png"));
    // A dialog opened by its name has no delegate yet, so it is found and given one here.
    find<UI_LevelUpDialog>()->setLevelUpDialogDelegate(this);
    press("ui_tcba_5.png");
    EXPECT_THAT(takeHeard(), ElementsAre("level"));
    EXPECT_FALSE(find<UI_LevelUpDialog>());

    int others = 0;
    for (int level = 1; level <= 30; ++level) {
        data->setCurrentLevel(level);
        for (const std::string& picture : UI_LevelUpDialog::getLockToolsVt()) {
            // Counts a name only when its picture has a width, so the total over thirty levels is
            // the number of rewards that can really be shown.
            others += pictureSize(picture).width > 0;
        }
    }
    EXPECT_EQ(others, 12);
}

TEST_P(AltDialogs, TheLevelBannerComesAndGoesByItself) {
    GameDataService::getGameInstance()->setCurrentLevel(28);
    showOnTop(UI_SimpleLevelUpDialog::create())->setLevelUpDialogDelegate(this);
    step(60);
    snap("level-banner");
    EXPECT_EQ(the("ui_update_1.png")->worldBox().centre(), windowSize().centre());
    // Level 28 is put together from the pictures of the digits 2 and 8.
    EXPECT_TRUE(sees("ul_lv-shuzi2.png") && sees("ul_lv-shuzi8.png"));
    step(76);
    // Just before its end the banner still takes the touches and has reported nothing; one step
    // later both must have changed together.
    EXPECT_FALSE(reachesTitle());
    EXPECT_THAT(takeHeard(), IsEmpty());
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("banner"));
    EXPECT_TRUE(reachesTitle());
}

// The pause menu, the welcome and the balloons

TEST_P(AltDialogs, SharingWritesAPictureOfTheSceneAndHandsItToTheHost) {
    open("UI_PauseMenuLayer");
    press("ui_tk_home_1.png");
    // This button makes its sound and leaves the menu open, as the next press needs it.
    EXPECT_THAT(takeSounds(), ElementsAre("sub_button.mp3"));
    press("ui_tk_share_1.png");
    ASSERT_THAT(takeHostCalls(), ElementsAre("showNativeShareUI"));
    const std::string path = data / "screen.png";
    EXPECT_THAT(host->last.arguments, ElementsAre(HostValue(std::string()), HostValue(path)));

    // The file must be complete by the time the host is called, since the host gets only its path.
    const auto picture = Image::load(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, GetParam());
    // Counts single bytes, four to a pixel. An opaque black picture has exactly a quarter of them
    // at 255, from its alpha, so more than a quarter proves that there is bright colour too.
    EXPECT_GT(std::ranges::count(picture->pixels, 255), std::ssize(picture->pixels) / 4) << "the hall is in it";

    press("ui_gban_1.png");
    EXPECT_FALSE(find<UI_PauseMenuLayer>());
}

TEST_P(AltDialogs, TheWelcomeEndsOnceHoweverEarlyAndOftenItIsTouched) {
    struct Talk {
        bool greets, invites;
        const char* words;
        int ticksBeforeTouch;
    };
    // The two flags choose the words: greeting alone shows picture 1, neither flag picture 2, both
    // picture 3. The steps before the first touch differ, so that the talk is cut short late,
    // midway and almost at once.
    for (const Talk& talk :
         {Talk{true, false, "MiniGameTip/ui_dhnr1.png", 60}, Talk{false, false, "MiniGameTip/ui_dhnr2.png", 25},
          Talk{true, true, "MiniGameTip/ui_dhnr3.png", 5}}) {
        showOnTop(UI_WelcomePeopleTalk::create(3, talk.greets, talk.invites))->setWelcomePlepleTalkDelegate(this);
        step(talk.ticksBeforeTouch);
        EXPECT_TRUE(sees(talk.words));
        // Touches again and again while the figure leaves: none may reach the title, start the
        // leaving anew or add a report.
        for (int tick = 0; tick < 17; ++tick) {
            EXPECT_FALSE(reachesTitle());
        }
        // The figure is wholly beyond the left edge before the end is reported.
        EXPECT_LT(the("ui_smtr_3.png")->worldBox().right(), 0);
        EXPECT_THAT(takeHeard(), IsEmpty());
        step();
        EXPECT_THAT(takeHeard(), ElementsAre("talk"));
        EXPECT_FALSE(find<UI_WelcomePeopleTalk>());
    }
}

TEST_P(AltDialogs, BalloonsHoldTheSceneUntilTheLastHasGone) {
    // Drops the sounds made so far, so that the cheer is the only one left to find.
    takeSounds();
    showOnTop(UI_CheerfulBalloon::create())->setCheerfulBalloonDelegate(this);
    EXPECT_THAT(takeSounds(), ElementsAre("cheer.mp3"));
    step(66);
    snap("balloons");
    step(34);
    // After 66 and 34 steps touches are still held back; the next step must report the end and let
    // them through.
    EXPECT_FALSE(reachesTitle());
    EXPECT_THAT(takeHeard(), IsEmpty());
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("balloons"));
    EXPECT_TRUE(reachesTitle());
}

} // namespace

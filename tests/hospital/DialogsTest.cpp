/*
 * Checks the hospital's pop-ups by tapping them as a player would: buying a level or a tool, being
 * short of coins, congratulations, the payout after a visit, and the introduction to a room. The
 * fixture is itself the delegate of the dialogs and keeps their reports as a list of words, so a
 * test can check their order as well as their number. Most tests set a balance, open a dialog, let
 * it settle, tap, and then compare coins, level and reports. The payout's layout is checked
 * against the pixels of its pictures.
 */
#include "arcade/MiniGameMainPage.h"
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "hospital/KP_Congratulations.h"
#include "hospital/KP_HallScene.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "hospital/KP_ToolsResultAlertDialog.h"
#include "kit_sprite/VXImageLabelSprite.h"
#include "rooms/baby_care/KP_BabyCareScene.h"
#include "rooms/check_up/KP_CheckUpScene.h"
#include "rooms/delivery/KP_BornScene.h"
#include "screens/Screens.h"
#include "support/GameTest.h"
#include "support/Painted.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

using namespace engine;
using desktop::showOnTop;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The price pill of a tool's card: the widest band across the card's middle row whose colour is not the card's own,
/// as high as it runs at its middle.
Rect pillOf(const Node& card) {
    const Image& image = pixelsOf(std::string(card.picture()));
    const int across = image.size.width;
    const int down = image.size.height;
    // Rows are counted from the top of the picture, four bytes to a pixel; the alpha is left out
    // of the comparison.
    const auto colour = [&](int x, int y) {
        const std::size_t at = 4 * (static_cast<std::size_t>(y) * across + x);
        return std::array{image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
    };
    // Adds up the differences of the three channels: (200, 100, 50) and (205, 95, 60) are 20 apart
    // and count as alike, which lets slight shading pass as one colour.
    const auto alike = [](const auto& one, const auto& other) {
        int apart = 0;
        for (std::size_t channel = 0; channel < one.size(); ++channel) {
            apart += std::abs(one.at(channel) - other.at(channel));
        }
        return apart < 24;
    };
    const int middle = down / 2;
    std::map<std::array<std::uint8_t, 3>, int> counts;
    for (int x = 0; x < across; ++x) {
        ++counts[colour(x, middle)];
    }
    // The card's own colour is the one found most often in the middle row, so the pill and other
    // details must not fill more of that row with a single colour than the card does.
    const auto face = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;

    int left = 0;
    int right = 0;
    // Finds each run of foreign pixels and keeps the widest, the leftmost among equals. With F for
    // the card and P for the pill, the row F F P P P F gives left 2 and right 5, where right is
    // one past the last pixel. The pixel that ends a run is known to be the card's, so the search
    // goes on after it.
    for (int x = 0; x < across;) {
        int end = x;
        while (end < across && !alike(colour(end, middle), face)) {
            ++end;
        }
        if (end - x > right - left) {
            left = x;
            right = end;
        }
        x = end + 1;
    }
    const int column = (left + right) / 2;
    int top = middle;
    int bottom = middle;
    // Grows from the middle row up and down until the card's colour returns. As with left and
    // right, top is the first row inside and bottom the first one past it.
    while (top > 0 && !alike(colour(column, top - 1), face)) {
        --top;
    }
    while (bottom < down && !alike(colour(column, bottom), face)) {
        ++bottom;
    }
    // Pixels become the card's units by one scale for both axes. Rows count downwards while a
    // node's y goes up, hence the subtraction: at half a unit per pixel, row 120 of a card 100
    // units high lies at y 40.
    const float perPixel = card.width() / static_cast<float>(across);
    const Vec2 low =
        card.toWorld({perPixel * static_cast<float>(left), card.height() - perPixel * static_cast<float>(bottom)});
    const Vec2 high =
        card.toWorld({perPixel * static_cast<float>(right), card.height() - perPixel * static_cast<float>(top)});
    return {low, Size{high.x - low.x, high.y - low.y}};
}

// Edges that touch still count as inside.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && inner.right() <= outer.right() && outer.y <= inner.y && inner.top() <= outer.top();
}

/// Opens the dialogs over the title, and writes down what they report.
class Dialogs : public ShapedGameTest,
                public VXLevelUpDialogDelegate,
                public KP_PurchaseCoinsDelegate,
                public KP_ToolPurchaseDelegate,
                public KP_CongratulationsDelegate {
  protected:
    void SetUp() override { launch(); }

    void upLevelSuccess() override { heard.emplace_back("level bought"); }
    void closeUpLevelDialog() override { heard.emplace_back("level closed"); }
    void onPurchaseSucceeded() override { heard.emplace_back("coins changed"); }
    void onClosePurchaseCoins() override { heard.emplace_back("coins closed"); }
    void onToolPurchaseSucceeded(int toolId) override { heard.push_back(format("tool %d bought", toolId)); }
    void onToolClosePurchaseCoins() override { heard.emplace_back("tool closed"); }
    void okCongratulationsAlert() override { heard.emplace_back("confirmed"); }
    void closeCongratulationsAlert() override { heard.emplace_back("declined"); }
    Entries takeHeard() { return std::exchange(heard, {}); }

    // The dialog offers the level after the one given. The settings must be in place before it is
    // created, and the short play lets it open before a test taps it.
    void offerLevel(int level, int balance) {
        settings().set(setting::kHospitalLevel, level);
        settings().save(setting::kCoins, balance);
        showOnTop(KP_LevelUpDialog::create(), 20)->setLevelUpDialogDelegate(this);
        play(0.4F);
    }

    void offerTool(int balance) {
        settings().save(setting::kCoins, balance);
        showOnTop(KP_CoinsNotEnoughDialog::create(false, 100, "uk_tuiret.png", 7), 20)->setToolPurchaseDelegate(this);
        play(0.4F);
    }

    /// Tool n is worth n coins, and the first `used` of them were used.
    static void finishVisit(int count, int used) {
        // Only the first tool gets a picture of its own, by which a test can find it in the list.
        // The worth of the used ones adds up by counting: with three used, the visit earns 1 + 2 +
        // 3 = 6 coins.
        GameSharedService::Tools tools;
        for (int number = 1; number <= count; ++number) {
            auto* tool = VXTouchableSprite::create("bjb_fenpu.png");
            tool->toolIconName = number == 1 ? "bjb_yanyao.png" : "bjb_fenpu.png";
            tool->toolCoinValue = number;
            tool->isToolUsed = number <= used;
            tools.emplace_back(tool);
        }
        GameSharedService::getGameInstance()->setToolsArray(tools);
        KP_ToolsResultAlertDialog::showPopupScrollViewWithDelegate();
    }

    /// The title's music switch lies beside every panel.
    void expectTitleIsOutOfReach() {
        // Had the tap gone through the panel to the switch, the music would have stopped.
        tap(the("pt_anniu1.png")->worldBox().centre());
        EXPECT_TRUE(audio().isMusicPlaying());
    }

    static int level() { return settings().getInt(setting::kHospitalLevel); }

  private:
    Entries heard;
};

} // namespace

ON_EVERY_SCREEN(Dialogs);

TEST_P(Dialogs, LevelIsSavedAtTheTapAndReportedAfterTheCelebration) {
    // 60 coins are exactly the price of level 2, so the balance ends at 0.
    offerLevel(1, 60);
    snap("level-2");
    expectTitleIsOutOfReach();
    tap("enniu1.png");
    // Only the tap's single tick has passed: the level and the payment do not wait for the
    // celebration, which is still to come.
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(coins::balance(), 0);
    EXPECT_FALSE(sees("enniu1.png"));

    play(1);
    snap("level-celebration");
    EXPECT_TRUE(sees("ul_lv-dshuzi2.png"));
    // After one second the celebration is on screen and nothing has been reported; the report
    // comes within the next 1.4 seconds, when the dialog is gone too.
    EXPECT_THAT(takeHeard(), IsEmpty());
    play(1.4F);
    EXPECT_THAT(takeHeard(), ElementsAre("level bought"));
    EXPECT_FALSE(find<KP_LevelUpDialog>());

    // A new launch shows that the level was stored and not just held in memory.
    launch();
    EXPECT_EQ(level(), 2);
}

TEST_P(Dialogs, LevelThatIsDeclinedTooDearOrTheLastChangesNothing) {
    // Level 3 costs 500, so 499 is one coin short. The offer is opened twice, once to be declined
    // and once to be tapped in vain, and neither way may send a report.
    offerLevel(2, 499);
    snap("level-3");
    tap("x1.png");
    EXPECT_FALSE(find<KP_LevelUpDialog>());

    offerLevel(2, 499);
    tap("enniu1.png");
    play(0.4F);
    snap("shortage");
    EXPECT_TRUE(sees("uk_zi.png"));
    EXPECT_FALSE(find<KP_LevelUpDialog>());
    tap("x1.png");
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(coins::balance(), 499);
    EXPECT_THAT(takeHeard(), IsEmpty());

    offerLevel(3, 499);
    EXPECT_FALSE(sees("enniu1.png"));
}

TEST_P(Dialogs, PurchasesUseTheBalanceAtTheTap) {
    // The dialog opens with too few coins and the missing ones arrive while it is up: 99 + 41 -
    // 100 leaves 40. A balance remembered from the opening would refuse the purchase.
    offerTool(99);
    coins::earn(41);
    tap("unlock1.png");
    EXPECT_EQ(coins::balance(), 40);
    EXPECT_THAT(takeHeard(), ElementsAre("tool closed", "tool 7 bought"));

    // The same for a level: 59 + 31 - 60 leaves 30.
    offerLevel(1, 59);
    coins::earn(31);
    tap("enniu1.png");
    EXPECT_EQ(coins::balance(), 30);
    EXPECT_EQ(level(), 2);
}

TEST_P(Dialogs, ToolWithNoOneToHandItToCostsNothing) {
    settings().save(setting::kCoins, 150);
    // No delegate is set here, although the 150 coins would be enough; the tap closes the dialog
    // without taking the price.
    showOnTop(KP_CoinsNotEnoughDialog::create(false, 100, "uk_tuiret.png", 7), 20);
    play(0.4F);
    tap("unlock1.png");
    EXPECT_FALSE(find<KP_CoinsNotEnoughDialog>());
    EXPECT_EQ(coins::balance(), 150);
}

TEST_P(Dialogs, ToolThatIsTooDearLeadsToTheGames) {
    offerTool(99);
    snap("tool-offer");
    expectTitleIsOutOfReach();
    tap("unlock1.png");
    play(0.4F);
    EXPECT_EQ(coins::balance(), 99);
    EXPECT_FALSE(sees("unlock1.png"));

    tap("uk_fc1.png");
    waitFor<MiniGameMainPage>();
    // Coming back from the games, the player finds the offer closed, and its closing has been
    // reported once.
    director().popScene();
    step();
    EXPECT_FALSE(find<KP_CoinsNotEnoughDialog>());
    EXPECT_THAT(takeHeard(), ElementsAre("tool closed"));
}

TEST_P(Dialogs, CoinsDialogWaitsWhileTheGamesArePlayed) {
    showOnTop(KP_PurchaseCoinsLayer::create(this), 12);
    expectTitleIsOutOfReach();
    tap("get1.png");
    waitFor<MiniGameMainPage>();
    director().popScene();
    // Unlike the tool's offer, this dialog outlasts the trip to the games. It reports only when it
    // is closed, first that the coins changed and then that it is gone.
    EXPECT_THAT(takeHeard(), IsEmpty());

    tap("x1.png");
    EXPECT_THAT(takeHeard(), ElementsAre("coins changed", "coins closed"));
    EXPECT_FALSE(find<KP_PurchaseCoinsLayer>());
}

TEST_P(Dialogs, CongratulationsReportOnceEvenWhileGrowing) {
    struct Case {
        bool skipped;
        const char* title;
        const char* button;
        const char* report;
    };
    for (const Case& row :
         {Case{false, "c_zi2.png", "c_done1.png", "confirmed"}, Case{true, "c_zi1.png", "c_ok1.png", "confirmed"},
          Case{true, "c_zi1.png", "x1.png", "declined"}}) {
        showOnTop(KP_Congratulations::create(row.skipped), 12)->setCongratulationsDelegate(this);
        expectTitleIsOutOfReach();
        EXPECT_TRUE(sees(row.title));
        const Vec2 button = the(row.button)->worldBox().centre();
        // Two whole taps land before the next tick, while the panel is still growing, and yet just
        // one report may come of them.
        down(button);
        up(button);
        tap(button);
        EXPECT_THAT(takeHeard(), ElementsAre(row.report));
        EXPECT_FALSE(find<KP_Congratulations>());
    }
    showOnTop(KP_Congratulations::create(true));
    play(0.4F);
    snap("skip-question");
    tap("c_ok1.png"); // It has no delegate to tell.
    EXPECT_FALSE(find<KP_Congratulations>());
}

TEST_P(Dialogs, VisitPaysItsUsedToolsOnceEvenWhenASceneComesAndGoesAboveIt) {
    settings().save(setting::kCoins, 100);
    finishVisit(5, 3);
    // The coins are added at once, before any of the payout has played: 100 + 6.
    EXPECT_EQ(coins::balance(), 106);
    play(1.1F);
    snap("payout");
    EXPECT_EQ(findAll("jfdjbar.png").size(), 5);
    EXPECT_EQ(findAll("duihao.png").size(), 3);
    EXPECT_TRUE(sees("ul_lv-shuzi6.png"));

    // The pushed scene makes the dialog leave the stage and enter it again. A second entry must
    // neither pay again nor leave two buttons, which is why the button is counted.
    director().pushScene(Scene::create());
    step();
    director().popScene();
    play(1.1F);
    EXPECT_EQ(findAll("done1 2.png").size(), 1);
    tap("done1 2.png");
    waitFor<KP_HallScene>();
    EXPECT_EQ(coins::balance(), 106);
}

TEST_P(Dialogs, LongListGlidesToItsFirstToolAndThenScrollsByHand) {
    finishVisit(10, 10);
    const Rect view = find<KP_ToolsResultAlertDialog>()->worldBox();
    const auto firstToolShows = [&] { return view.contains(the("bjb_yanyao.png")->worldBox().centre()); };
    // The list does not open at its first tool but moves there within about a second.
    EXPECT_FALSE(firstToolShows());
    play(1.1F);
    EXPECT_TRUE(firstToolShows());

    // The finger goes straight up by 300 units, from 150 below the middle to 150 above it, 100 to
    // the left of the centre. Two seconds then let the list come to rest, with the last card's
    // lower edge on that of the view.
    drag(view.centre() - Vec2{100, 150}, view.centre() + Vec2{-100, 150});
    play(2);
    snap("payout-scrolled");
    EXPECT_FALSE(firstToolShows());
    EXPECT_NEAR(findAll("jfdjbar.png").back()->worldBox().y, view.y, 1);
}

TEST_P(Dialogs, EveryPriceShowsItsDigitsWholeAndThenItsCoinInsideThePill) {
    finishVisit(10, 3); // The last is worth two digits, as the dearest tools are.
    play(1.1F);
    snap("payout-prices");
    const auto cards = findAll("jfdjbar.png");
    ASSERT_EQ(cards.size(), 10);
    for (const Node* card : cards) {
        // The pill is part of the card's picture and has no node, so its place is read from the
        // pixels.
        const Rect pill = pillOf(*card);
        SCOPED_TRACE("the pill at " + describe(pill));
        const auto pictures = card->children();
        // The coin is known by its picture and the price by its type, as the digits in it differ
        // from card to card.
        const auto coin = std::ranges::find(pictures, "jinbi.png", &Node::picture);
        const auto price = std::ranges::find_if(
            pictures, [](const Node* node) { return dynamic_cast<const VXImageLabelSprite*>(node) != nullptr; });
        ASSERT_NE(coin, pictures.end());
        ASSERT_NE(price, pictures.end());
        const Rect coinBox = paintedBox(**coin);
        EXPECT_TRUE(holds(pill, coinBox))
            << "the coin, " << describe(coinBox) << ", leaves the pill, " << describe(pill);
        // Starts left of the digits and ends as the right edge of the last one, which must lie
        // before the coin.
        float digitsRight = -1;
        for (const Node* digit : (*price)->children()) {
            const Rect box = paintedBox(*digit);
            digitsRight = std::max(digitsRight, box.right());
            EXPECT_TRUE(holds(pill, box)) << "a digit, " << describe(box) << ", leaves the pill, " << describe(pill);
            EXPECT_FALSE(overlaps(box, coinBox))
                << "a digit, " << describe(box) << ", meets the coin, " << describe(coinBox);
        }
        EXPECT_LT(digitsRight, coinBox.x) << "the digits come before the coin";
    }
}

TEST_P(Dialogs, VisitWithoutToolsPaysNothing) {
    // Even an empty visit shows its total, as a single 0.
    finishVisit(0, 0);
    play(1.1F);
    EXPECT_TRUE(sees("ul_lv-shuzi0.png"));
    EXPECT_EQ(coins::balance(), 0);
}

TEST_P(Dialogs, IntroductionShowsItsRoomAndBackWinsOverAStartThatIsStillWaiting) {
    for (const int door : {1, 2, 3}) {
        desktop::replaceNow(KP_SelectLevelTipLayer::scene(door));
        waitFor(format("s%d.png", door));
        snap(format("introduction-%d", door));
        EXPECT_TRUE(sees(format("s%dz.png", door)));
        EXPECT_FLOAT_EQ(the("dbar.png")->worldBox().width, windowSize().width);

        takeSounds();
        // Three taps give two sounds, so one of them is ignored. The second that follows is longer
        // than a start takes to open its room, and the hall has to be there at its end.
        tap("next1.png");
        tap("next1.png");
        tap("back1.png");
        EXPECT_THAT(takeSounds(), ElementsAre("sub_button.wav", "sub_button.wav"));
        play(1);
        EXPECT_TRUE(find<KP_HallScene>());
    }
}

TEST_P(Dialogs, IntroductionLeadsToTheRoomBehindItsDoor) {
    for (const int door : {1, 2, 3}) {
        desktop::replaceNow(KP_SelectLevelTipLayer::scene(door));
        tap("next1.png");
        // The start waits between 0.5 and 0.7 seconds before the scene changes, so the
        // introduction still stands at the first check.
        play(0.5F);
        EXPECT_TRUE(find<KP_SelectLevelTipLayer>());
        play(0.2F);
        // All three rooms are looked for at every door, so a wrong room fails the test as surely
        // as a missing one.
        EXPECT_EQ(find<KP_CheckUpScene>() != nullptr, door == 1);
        EXPECT_EQ(find<KP_BornScene>() != nullptr, door == 2);
        EXPECT_EQ(find<KP_BabyCareScene>() != nullptr, door == 3);
    }
}

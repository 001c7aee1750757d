// A child's double tap on a button that changes the screen must do what one tap does: the second tap lands on the
// screen that the first one opened, and must do nothing there.

#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameResult.h"
#include "core/Coins.h"
#include "core/GameKeys.h"
#include "engine/support/Fingers.h"
#include "hospital/KP_HallScene.h"
#include "hospital/KP_PurchaseCoinsLayer.h"
#include "screens/Screens.h"
#include "support/MiniGameTest.h"

#include <deque>
#include <set>

using namespace engine;

namespace {

/// The gaps between the two taps, in ticks, that a drumming child manages.
constexpr std::array kGaps{4, 9, 15};
/// Where on the button a child's finger lands, twice: a fraction of its width.
constexpr std::array kAcross{0.2F, 0.5F, 0.8F};

/// Long enough for the slowest change of screen that a button starts, and for what a second tap would start.
constexpr float kAfterSeconds = 3;

class DoubleTaps;

struct Button {
    const char* name;
    std::function<void(DoubleTaps&)> leadUp; ///< Brings the game to the screen with the button.
    std::string picture;
    int index = -1; ///< Among the pictures of that name, in drawing order; the frontmost by default.
};

class DoubleTaps : public MiniGameTest {
  public:
    void openScreen(const std::string& screen) { open(screen); }
    void tapOn(const std::string& picture) { tap(picture); }
    void playFor(float seconds) { play(seconds); }
    void startGame() { startScreen("MiniGameFindDiffScene"); }
    void save(const char* key, int value) { settings().save(key, value); }
    void hearThePatient() { waitFor("next1.png"); }
    /// A run of find the difference in which nothing is found, to the end of its clock.
    void reachTheGameOver() {
        startScreen("MiniGameFindDiffScene");
        playUntil([this] { return isGameOver(); }, 90);
    }
    void reachTheResult() {
        reachTheGameOver();
        confirmGameOver();
        waitFor<MiniGameResult>();
    }

  protected:
    /// A tap that does not wait for the screen to settle, as a child's second tap does not.
    void tapAtOnce(Vec2 point) {
        fingers::down(driver().runtime(), point, 0);
        up(point);
        step();
    }

    /// Each button on a new game of its own, so that what the first run saved cannot steer the next.
    void relaunch() {
        options.dataDirectory = folders_.emplace_back().path();
        launch();
    }

    /// What the screen is after one tap, or two taps `gap` ticks apart, at a point `across` the button's width: the
    /// scenes, the layers shown and the coins.
    std::string outcome(const Button& button, float across, std::optional<int> gap) {
        relaunch();
        button.leadUp(*this);
        waitFor(button.picture);
        const auto found = findAll(button.picture);
        const Rect box = (button.index < 0 ? found.back() : found.at(button.index))->worldBox();
        const Vec2 point{box.x + across * box.width, box.centre().y};
        tap(point);
        int waited = 1;
        if (gap) {
            step(*gap - 1);
            tapAtOnce(point);
            waited += *gap;
        }
        step(static_cast<int>(toTicks(kAfterSeconds)) - waited);

        std::set<std::string> layers;
        for (Node* node : driver().visibleNodes()) {
            if (dynamic_cast<Layer*>(node) && node->isOnStage()) {
                layers.insert(desktop::classNameOf(*node));
            }
        }
        std::string shown = format("%d scenes, %d coins:", director().sceneCount(), coins::balance());
        for (const std::string& layer : layers) {
            shown += ' ' + layer;
        }
        return shown;
    }

    void expectOneTap(const std::vector<Button>& buttons) {
        for (const Button& button : buttons) {
            for (const float across : kAcross) {
                const std::string once = outcome(button, across, std::nullopt);
                for (const int gap : kGaps) {
                    EXPECT_EQ(outcome(button, across, gap), once)
                        << button.name << ", tapped twice " << gap << " ticks apart, " << across << " across";
                }
            }
        }
    }

  private:
    std::deque<TempDirectory> folders_;
};

void title(DoubleTaps& game) {
    game.openScreen("KP_StartScene");
    game.playFor(1); // Its buttons have come in.
}

void hall(DoubleTaps& game) {
    game.save(setting::kCoins, 2000);
    game.openScreen("KP_HallScene");
    game.hearThePatient();
}

auto opened(const char* screen) {
    return [screen](DoubleTaps& game) { game.openScreen(screen); };
}

auto room(const char* screen) {
    return [screen](DoubleTaps& game) {
        game.openScreen(screen);
        game.playFor(1);
    };
}

auto tapped(const std::function<void(DoubleTaps&)>& leadUp, const std::string& picture) {
    return [=](DoubleTaps& game) {
        leadUp(game);
        game.tapOn(picture);
        game.playFor(1);
    };
}

} // namespace

ON_EVERY_SCREEN(DoubleTaps);

TEST_P(DoubleTaps, OnTheTitleAndInTheHall) {
    expectOneTap({
        {"title's start", title, "pt_start1.png"},
        {"title's games", title, "pt_play4.png"},
        {"hall's go in", hall, "next1.png", 1},
        {"hall's coins", hall, "jia1.png"},
        {"hall's level-up", hall, "lu1.png"},
        {"introduction's start", opened("KP_SelectLevelTipLayer"), "next1.png"},
        {"introduction's back", opened("KP_SelectLevelTipLayer"), "back1.png"},
    });
}

TEST_P(DoubleTaps, InTheRooms) {
    expectOneTap({
        {"check-up room's skip", room("KP_CheckUpScene"), "skip1.png"},
        {"check-up room's gift", room("KP_CheckUpScene"), "common/ui_gift.png"},
        {"delivery room's skip", room("KP_BornScene"), "skip1.png"},
        {"delivery room's gift", room("KP_BornScene"), "common/ui_gift.png"},
        {"baby-care room's skip", room("KP_BabyCareScene"), "skip1.png"},
        {"baby-care room's gift", room("KP_BabyCareScene"), "common/ui_gift.png"},
    });
}

TEST_P(DoubleTaps, InTheHospitalsDialogs) {
    expectOneTap({
        {"coins dialog's get", opened("KP_PurchaseCoinsLayer"), "get1.png"},
        {"coins dialog's close", opened("KP_PurchaseCoinsLayer"), "x1.png"},
        {"level-up dialog's buy", tapped(hall, "lu1.png"), "enniu1.png"},
        {"coin-shortage dialog's buy",
         [](DoubleTaps& game) {
             game.save(setting::kCoins, 2000);
             game.openScreen("KP_CoinsNotEnoughDialog");
         },
         "unlock1.png"},
        {"congratulations' OK", tapped(room("KP_CheckUpScene"), "skip1.png"), "c_ok1.png"},
        {"payout's done", opened("KP_ToolsResultAlertDialog"), "done1 2.png"},
    });
}

TEST_P(DoubleTaps, InTheMiniGames) {
    const auto paused = [](DoubleTaps& game) {
        game.startGame();
        game.tapOn(common("pause1.png"));
    };
    expectOneTap({
        {"hub's game", opened("MiniGameMainPage"), common("game1.png")},
        {"hub's close", opened("MiniGameMainPage"), common("guanbi1.png")},
        {"rules page's start", opened("MiniGameReminder"), common("start.png")},
        {"game's pause", [](DoubleTaps& game) { game.startGame(); }, common("pause1.png")},
        {"pause's resume", paused, common("x1.png")},
        {"pause's restart", paused, common("re1.png")},
        {"pause's games", paused, common("quit1.png")},
        {"game over's OK", [](DoubleTaps& game) { game.reachTheGameOver(); }, common("ok1.png")},
        {"result's quit after a run that paid nothing", [](DoubleTaps& game) { game.reachTheResult(); },
         common("quit1.png")},
    });
}

// A dialog is a new screen too: a tap that opens one, and the second tap that lands on a button of it, are one tap
// wherever the buttons are.
TEST_P(DoubleTaps, ADialogTakesNoneOfTheTapsOfItsFirstMoments) {
    const auto openCoinsDialog = [this] {
        relaunch();
        open("KP_HallScene");
        waitUntilSettled();
        auto* hall = find<KP_HallScene>();
        desktop::showOnTop(KP_PurchaseCoinsLayer::create(hall), 12);
        return the("get1.png")->worldBox().centre();
    };
    for (const int gap : kGaps) {
        const Vec2 get = openCoinsDialog();
        step(gap);
        tapAtOnce(get);
        play(1);
        EXPECT_FALSE(find<MiniGameMainPage>()) << "tapped " << gap << " ticks after it came";
    }
    const Vec2 get = openCoinsDialog();
    play(Director::kSettleSeconds);
    tapAtOnce(get);
    EXPECT_TRUE(waitFor<MiniGameMainPage>(1));
}

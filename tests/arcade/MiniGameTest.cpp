/*
 * Drives a mini game as a player would, from the title page or straight from a named screen,
 * through the start pop-up to the payout. At the end the result page's numbers are checked against
 * the settings, the main page and the coin balance. Those numbers are read off the digit pictures
 * on screen.
 */
#include "support/MiniGameTest.h"

#include "arcade/MiniGameCountDownLayer.h"
#include "arcade/MiniGameGameOver.h"
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameResult.h"
#include "arcade/MiniGameRun.h"
#include "arcade/MiniGameTapLayer.h"
#include "arcade/MiniGameUtil.h"
#include "core/Coins.h"

using namespace engine;

std::string MiniGameTest::common(const std::string& name) { return MiniGameUtil::getUICommonPath(name); }

void MiniGameTest::enterFromTitle(MiniGameId id) {
    tap("pt_play4.png");
    const Node* cell = waitFor(common(format("game%d.png", id)));
    // A negative y means the cell reaches below the window's lower edge, so the page is dragged up
    // first; the tap then asks for the box again because the cell has moved.
    if (cell->worldBox().y < 0) {
        drag(windowSize().at(0.25F, 0.2F), windowSize().at(0.25F, 0.75F));
        play(1);
    }
    tap(cell->worldBox().centre());
    waitFor(common(format("remind%d.png", id)));
    snap(format("rules%d", id));
    tap(common("start.png"));
    waitFor<MiniGameRun>();
}

void MiniGameTest::passStartPopUp() {
    if (find<MiniGameTapLayer>()) {
        tap(windowSize().centre());
    }
    playUntil([this] { return !find<MiniGameCountDownLayer>(); });
}

void MiniGameTest::startFromTitle(MiniGameId id) {
    enterFromTitle(id);
    passStartPopUp();
}

void MiniGameTest::startScreen(const std::string& screen) {
    open(screen);
    passStartPopUp();
    takeSounds();
}

bool MiniGameTest::isGameOver() { return find<MiniGameGameOver>() != nullptr; }

void MiniGameTest::confirmGameOver(float mostSeconds) {
    waitFor<MiniGameGameOver>(mostSeconds);
    play(0.5F);
    snap(format("over%d", globle_GameId));
    tap(common("ok1.png"));
    play(0.6F);
    snap(format("result%d", globle_GameId));
}

MiniGameTest::Payout MiniGameTest::collectPayout(float mostSeconds) {
    // Read first, as the later checks build on it: with 100 coins and a payout of 30, the main
    // page shows 100 on arrival and 130 once getCoin is down to 0.
    const int before = coins::balance();
    confirmGameOver(mostSeconds);
    const auto numbers = numbersShown(waitFor<MiniGameResult>(0));
    const Payout payout{.score = numbers.at(0), .best = numbers.at(1), .coins = numbers.at(2)};
    EXPECT_EQ(settings().getInt(entryForGame(kBestScoreKeys, globle_GameId)), payout.best);
    RecordProperty("score", format("%d of %d", payout.score, targetScore));

    tap(common("quit1.png"));
    waitFor<MiniGameMainPage>(1);
    EXPECT_THAT(numbersShown(), testing::ElementsAre(before));
    playUntil([] { return getCoin == 0; });
    EXPECT_THAT(numbersShown(), testing::ElementsAre(before + payout.coins));
    EXPECT_EQ(coins::balance(), before + payout.coins);
    return payout;
}

std::vector<int> MiniGameTest::numbersShown(const Node* inside) {
    std::vector<int> numbers;
    for (const auto* label : findAll<MiniGameImageLabelSprite>()) {
        if (!inside || label->isInside(inside)) {
            int number = 0;
            for (const Node* glyph : label->children()) {
                // The digit is the character before the last dot of the picture's name, so glyphs
                // ending in 4.png and 2.png give 10 * 4 + 2 = 42. A label without glyphs counts as
                // 0.
                number = 10 * number + glyph->picture()[glyph->picture().rfind('.') - 1] - '0';
            }
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::vector<int> MiniGameTest::hudNumbers() { return numbersShown(waitFor<MiniGameCommomBgLayer>()); }

/*
 * Plays the memory game by tapping cards and reading what is drawn on them, and checks the coin
 * rule on its own. The card list is read from the screen once a game is open, and the helpers that
 * turn and compare cards work on those pointers, so it has to be fetched again whenever the game
 * is opened anew. Time moves only when a test plays it on, which is how the turning and turning
 * back are measured.
 */
#include "arcade/MiniGamePurchasePopLayer.h"
#include "arcade_games/card_memory/MiniGameCardMemoryLayer.h"
#include "support/MiniGameTest.h"

#include <map>
#include <set>

using namespace engine;
using testing::ElementsAre;

namespace {

class CardMemory : public MiniGameTest {
  protected:
    using Card = MiniGameCardItem;

    void begin() {
        startScreen("MiniGameCardMemoryLayer");
        cards = findAll<Card>();
    }

    void tapCard(const Card* card) { tap(card->worldBox().centre()); }
    std::size_t backsShown() { return findAll(Card::backPicture()).size(); }

    /// Turns the card, and answers what a player sees on it.
    std::string turn(const Card* card) {
        tapCard(card);
        play(0.6F);
        return std::string(card->picture());
    }

    // Needs `cards` to be filled and to hold a card of another picture, as the search result is
    // dereferenced without a look at the end.
    const Card* mismatchFor(const Card* card) {
        return *std::ranges::find_if(cards, [=](const Card* other) { return !other->isPair(card); });
    }

    std::vector<Card*> cards;
};

} // namespace

ON_EVERY_SCREEN(CardMemory);

TEST(CardMemoryRules, Coins) {
    // The values fit (score - 40) * 50 / 16, rounded down and held between 0 and 50: 55 gives 750
    // / 16 = 46, and 41 gives 3.
    for (const auto& [score, coins] : {std::pair{60, 50}, {56, 50}, {55, 46}, {48, 25}, {41, 3}, {40, 0}, {0, 0}}) {
        EXPECT_EQ(card_memory::coinsForScore(score), coins) << "for " << score;
    }
}

TEST_P(CardMemory, APlayerWhoForgetsNothingEarnsCoins) {
    startFromTitle(kCardMemoryGame);
    cards = findAll<Card>();
    std::map<std::string, const Card*> seen;
    int mismatches = 0;
    for (auto next = cards.begin(); next != cards.end();) {
        const Card* first = *next++;
        const std::string picture = turn(first);
        // A known picture means that its twin was turned earlier and is still unmatched. A new one
        // has its twin further on, so there is a next card to take.
        if (const auto [known, isNew] = seen.emplace(picture, first); !isNew) {
            turn(known->second);
        } else if (const Card* second = *next++; turn(second) != picture) {
            ++mismatches;
            // The second card may match one seen before. Both cards of the mismatch must first
            // turn back, hence the wait before that pair is turned.
            if (const auto [twin, isNewToo] = seen.emplace(second->picture(), second); !isNewToo) {
                play(1.2F);
                turn(second);
                turn(twin->second);
            }
        }
        if (cards.end() - next <= 4 && next != cards.end()) {
            snap("cards");
        }
        play(1.2F);
    }
    EXPECT_EQ(seen.size(), 8);
    EXPECT_EQ(std::set(cardMemoryPicTypeArry.begin(), cardMemoryPicTypeArry.end()).size(), 8);

    const Payout payout = collectPayout(1);
    EXPECT_EQ(payout.score, 60 - mismatches);
    EXPECT_EQ(payout.coins, card_memory::coinsForScore(payout.score));
}

TEST_P(CardMemory, OnlyTwoCardsTurnAtATimeAndSixtyMismatchesEndTheRun) {
    begin();
    const auto tryMismatch = [this] {
        tapCard(cards.front());
        // The repeated tap must not count as the second card of the pair.
        tapCard(cards.front());
        tapCard(mismatchFor(cards.front()));
    };
    tryMismatch();
    play(0.7F);
    // Two cards are still open, so this tap must turn nothing: 14 of 16 backs remain, and the
    // point is not yet taken.
    tapCard(cards.back());
    play(0.35F);
    EXPECT_EQ(backsShown(), 14);
    EXPECT_THAT(hudNumbers(), ElementsAre(60));
    play(0.3F);
    tapCard(cards.back());
    play(0.4F);
    EXPECT_EQ(backsShown(), 16);
    EXPECT_THAT(hudNumbers(), ElementsAre(59));

    // The first mismatch has already cost one of the 60 points.
    for (int left = 59; left > 0; --left) {
        ASSERT_FALSE(isGameOver());
        tryMismatch();
        play(1.8F);
    }
    EXPECT_EQ(collectPayout(0).score, 0);
    begin();
    EXPECT_EQ(MiniGameCardMemoryLayer::score, 60);
}

TEST_P(CardMemory, ThePackCanBeSearchedAndTheGemPopUpOpened) {
    begin();
    auto* game = find<MiniGameCardMemoryLayer>();
    const auto isGroupAmong = [&](int group, int count) {
        // A group covers two neighbouring picture types, group 3 for instance 6 and 7, and either
        // may be the one in play.
        return game->bPicSelected(2 * group, count) || game->bPicSelected(2 * group + 1, count);
    };
    EXPECT_TRUE(isGroupAmong(cardMemoryPicTypeArry[1], 4));
    EXPECT_FALSE(isGroupAmong(cardMemoryPicTypeArry[1], 3));

    game->restMenu();
    EXPECT_THAT(numbersShown(waitFor<MiniGamePurchasePopLayer>()), ElementsAre(0, 300));
}

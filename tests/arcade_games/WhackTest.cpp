/*
 * Checks the whack game at two levels. The wave planners are plain functions fed with draws,
 * either from a fixed generator to test quotas over many runs, or from a script to test single
 * thresholds. The screen tests then tap moles, helmets, clocks and bombs, slipping in a wanted
 * item through the game itself and waiting until it has risen, for only then does a tap count.
 * Score and places are shared static or global state, which opening a game resets.
 */
#include "arcade/MiniGamePause.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/whack/MiniGameWhackBooLayer.h"
#include "support/MiniGameTest.h"

#include <deque>
#include <map>
#include <random>
#include <set>

using namespace engine;
using namespace whack;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

namespace whack {

// Has to stand in the namespace of `Wave`, where the test library looks it up to show a wave in a
// failed check. The order is the one used by the braced waves below.
void PrintTo(const Wave& wave, std::ostream* out) {
    *out << format("[%d %d %d %d %d]", wave.coins, wave.doubles, wave.guarded, wave.clocks, wave.bombs);
}

} // namespace whack

namespace {

// Bands count from 1, so a band's plan is at band - 1.
constexpr std::array kPlans{planWarmUp, planFirstHelmets, planFirstClock, planFirstBombs, planRush, planOvertime};

class Whack : public MiniGameTest {
  protected:
    using Item = MiniGameWhackItem;

    void begin() {
        open("MiniGameWhackBooLayer");
        passStartPopUp();
        game = find<MiniGameWhackBooLayer>();
    }

    static bool isRisen(const Item* item) { return item->getState() == Item::State::Risen; }
    void hit(const Item* item) { tap(item->worldBox().centre()); }

    /// Slips an item into the next wave, and answers it as it starts to rise. It must be rare this early in a run.
    Item* send(whackType type) {
        game->initWhackType(type);
        // The item is found by its picture alone, so another one of that type on the lawn could be
        // taken for it.
        return static_cast<Item*>(waitFor(MiniGameUtil::getWhackBooPath(pictureOf(type)), 2));
    }

    Item* raise(whackType type) {
        Item* item = send(type);
        playUntil([=] { return isRisen(item); });
        // Leaves only the sounds of the test's own taps to be collected.
        takeSounds();
        return item;
    }

    MiniGameWhackBooLayer* game = nullptr;
};

} // namespace

ON_EVERY_SCREEN(Whack);

TEST(WhackWaves, EveryBandKeepsItsQuotas) {
    // The most of each rare type over a whole band; `kFree` where the band does not ration it.
    constexpr int kFree = 99;
    constexpr std::array<Wave, kLastBand> kMost{{{0, 5, 0, 0, 0},
                                                 {0, 5, 3, 0, 0},
                                                 {0, 5, 3, 1, 0},
                                                 {0, kFree, kFree, 0, 3},
                                                 {0, kFree, 3, 1, 4},
                                                 {0, kFree, kFree, 0, 4}}};
    constexpr std::array kLargestWave{2, 3, 4, 4, 4, 4};
    std::mt19937 generator(1);
    // Halving the generator's 32 bits keeps the result within a non-negative `int`.
    const Draw draw = [&] { return static_cast<int>(generator() / 2); };

    for (int band = 1; band <= kLastBand; ++band) {
        SCOPED_TRACE(format("band %d", band));
        std::vector<Rations> runs(2000);
        std::set<int> sizes;
        for (Rations& rations : runs) {
            rations.quota = drawQuotas(band, draw);
            // The step that the planner reads is the loop's own counter, and `spend` books each
            // wave before the next is planned.
            for (rations.step = 1; rations.step <= 9; ++rations.step) {
                const Wave wave = kPlans[band - 1](rations, draw);
                ASSERT_GE(std::min({wave.coins, wave.doubles, wave.guarded, wave.clocks, wave.bombs}), 0);
                sizes.insert(wave.coins + wave.doubles + wave.guarded + wave.clocks + wave.bombs);
                rations.spend(wave);
            }
        }
        EXPECT_EQ(*sizes.rbegin(), kLargestWave[band - 1]);
        // Only the second and third band may send a wave with nothing in it.
        EXPECT_EQ(sizes.contains(0), band == 2 || band == 3);
        for (const auto type : {&Wave::doubles, &Wave::guarded, &Wave::clocks, &Wave::bombs}) {
            if (const int allowed = kMost[band - 1].*type; allowed != kFree) {
                int most = 0;
                for (const Rations& rations : runs) {
                    // A quota below zero counts as none.
                    ASSERT_LE(rations.used.*type, std::max(rations.quota.*type, 0));
                    most = std::max(most, rations.used.*type);
                }
                // Equality shows that the limit is not only kept but also reached in some of the
                // 2000 runs.
                EXPECT_EQ(most, allowed);
            }
        }
    }
}

TEST(WhackWaves, TheDrawsDecideTheWave) {
    struct Case {
        int band;
        Wave left;
        std::deque<int> draws;
        Wave wave;
    };
    // Many neighbours sit on the two sides of a threshold. In band 1 a first draw of 649 gives one
    // mole and 650 gives two. With 650 and 50, a third draw decides on a second double if two are
    // left; with one left, the wave is two coins and no third draw is made.
    const std::vector<Case> cases{
        {1, {0, 3}, {649, 49}, {0, 1}},
        {1, {0, 2}, {650, 50, 29}, {0, 2}},
        {1, {0, 1}, {650, 50}, {2}},
        {2, {0, 0, 1}, {684, 99}, {0, 0, 1}}, // None has come yet, so it must.
        {2, {0, 1, 1}, {351, 50}, {1, 0, 1}},
        {2, {0, 4, 2}, {350}, {}},
        {2, {0, 4, 1}, {0, 39}, {1, 2}},
        {2, {0, 4, 1}, {0, 40}, {1, 1, 1}},
        {3, {0, 3, 2, 1}, {52, 49}, {3, 0, 0, 1}},
        {3, {0, 3, 2, 1}, {53, 50, 79}, {2, 0, 1}},
        {3, {0, 4, 4}, {0, 39}, {1, 1, 1}},
        {3, {0, 3, 2, 1}, {631, 65}, {0, 0, 1}},
        {4, {0, 0, 0, 0, 1}, {157, 79, 50}, {0, 1, 1, 0, 1}},
        {4, {}, {158, 32}, {0, 1, 1}},
        {5, {0, 0, 0, 1, 1}, {973, 49}, {0, 0, 0, 1, 1}},
        {5, {0, 0, 0, 1, 1}, {974, 49}, {0, 0, 0, 0, 1}},
        {5, {0, 0, 3}, {435, 79}, {1, 0, 3}},
        {5, {0, 0, 4}, {436, 89}, {0, 3}},
        {6, {0, 0, 0, 0, 1}, {931, 69}, {0, 0, 0, 0, 1}},
        {6, kNoQuotas, {0, 0}, {1, 2, 1}},
    };
    // A copy, because the draws are used up as the plan asks for them.
    for (Case each : cases) {
        SCOPED_TRACE(format("band %d, first draw %d", each.band, each.draws.front()));
        const Draw draw = [&] {
            // Throws if the plan asks for more draws than the case lists; the check for an empty
            // queue catches a plan that asks for fewer.
            const int next = each.draws.at(0);
            each.draws.pop_front();
            return next;
        };
        EXPECT_EQ(kPlans[each.band - 1]({.quota = each.left, .step = 1}, draw), each.wave);
        EXPECT_THAT(each.draws, IsEmpty());
    }
}

TEST_P(Whack, APlayerWhoSparesTheBombsIsPaidAndCanPlayOn) {
    // Set before the game opens, so that a given screen size plays the same run each time.
    options.seed = GetParam().width + GetParam().height;
    begin();
    std::map<whackType, int> hits;
    std::set<const Item*> bombHoles;
    int ticks = 0;
    for (; !isGameOver(); ++ticks) {
        const auto shown = findAll<Item>();
        const auto prey = std::ranges::find_if(
            shown, [](const Item* item) { return isRisen(item) && item->getType() != whackType::Bomb; });
        std::ranges::copy_if(shown, std::inserter(bombHoles, bombHoles.end()),
                             [](const Item* item) { return item->getType() == whackType::Bomb; });
        // At most one tap in 15 ticks. Tapping takes a tick as stepping does, so the counter stays
        // true on both branches.
        if (ticks % 15 == 0 && prey != shown.end()) {
            // Counted before the tap: a first tap on a helmet only knocks it off and earns
            // nothing.
            hits[(*prey)->getType()] += (*prey)->wearsHelmet() ? 0 : 1;
            hit(*prey);
        } else {
            step();
        }
        if (ticks % 300 == 0 && ticks >= 2100) {
            snap(format("whack%d", ticks));
        }
    }
    const int clocks = hits[whackType::Clock];
    EXPECT_THAT(clocks, AllOf(Ge(1), Le(2)));
    EXPECT_FALSE(bombHoles.empty());
    // Each clock hit adds five seconds, so two of them make a run of 54 seconds.
    EXPECT_NEAR(ticks, (44 + 5 * clocks) * kTicksPerSecond, 2);

    const Payout payout = collectPayout(0);
    EXPECT_EQ(payout.score, 40 * hits[whackType::Coin] + 200 * hits[whackType::DoubleCoin] +
                                100 * hits[whackType::GuardedCoin] + 5 * clocks);
    EXPECT_GE(payout.score, entryForGame(target, kWhackGame));
    // 160 points make a coin, up to 50 coins at 8000 points.
    EXPECT_EQ(payout.coins, std::min(payout.score / 160, 50));

    tap(common("game1.png"));
    waitFor(common("remind1.png"), 2);
}

TEST_P(Whack, AHelmetTakesTwoTapsAndOnlyARisenMoleTakesAny) {
    begin();
    Item* mole = send(whackType::GuardedCoin);
    play(0.2F);
    takeSounds();
    // The mole is still rising, so this tap must pass without sound or effect.
    hit(mole);
    playUntil([=] { return isRisen(mole); });
    hit(mole);
    EXPECT_EQ(mole->picture(), MiniGameUtil::getWhackBooPath("coins1.png"));
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
    // The helmet is off now: this tap scores, and the next finds a mole that is already hit.
    hit(mole);
    hit(mole);
    EXPECT_THAT(takeSounds(), ElementsAre("WhackBoo_baohu.mp3", "WhackBoo_normal.mp3"));
    play(0.5F);
    EXPECT_EQ(hudNumbers().at(1), 100);
    EXPECT_THAT(numbersShown(mole), ElementsAre(100));
    play(0.4F);
    EXPECT_FALSE(mole->isInUse());
}

TEST_P(Whack, ClocksAndBombsMoveTheTimeAndARunNeverCostsCoins) {
    begin();
    for (const auto& [type, seconds, sign] : {std::tuple{whackType::Clock, 5, "jia.png"},
                                              {whackType::Bomb, -5, "jian.png"},
                                              {whackType::Bomb, -5, "jian.png"}}) {
        Item* mole = raise(type);
        step(2);
        const int before = hudNumbers().at(0);
        hit(mole);
        play(0.15F);
        snap(format("whack%+d", seconds));
        // The clock goes on running between the two readings, hence the tolerance of a second.
        EXPECT_NEAR(hudNumbers().at(0), before + seconds, 1);
        EXPECT_TRUE(sees(MiniGameUtil::getWhackBooPath(sign)));
    }
    // A clock scores 5 and a bomb takes 5: 5 - 5 - 5 = -5. The score may go below zero during a
    // run, but the payout below starts at 0.
    EXPECT_EQ(MiniGameWhackBooLayer::score, -5);

    MiniGameWhackBooLayer::score = -400;
    const Payout payout = collectPayout();
    EXPECT_EQ(payout.score, 0);
    EXPECT_EQ(payout.coins, 0);
}

TEST_P(Whack, AFullLawnSkipsTheExtraMolesAndCanBePausedAndRestarted) {
    begin();
    // Sends one mole more than there are holes, going round the types; the extra one must be
    // dropped without harm to the rest.
    for (int mole = 0; mole <= kHoleCount; ++mole) {
        game->initWhackType(static_cast<whackType>(mole % picName.size()));
    }
    play(1.6F);
    snap("whack-full");
    EXPECT_EQ(findAll<Item>().size(), kHoleCount);
    game->restMenu();
    EXPECT_THAT(findAll<Item>(), IsEmpty());
    // Shows that the cleared lawn takes new moles. The hit also moves clock and score, so the
    // fresh 45 and 0 after the restart mean something.
    hit(raise(whackType::Clock));

    tap(common("pause1.png"));
    waitFor<MiniGamePause>(1);
    play(0.5F);
    tap(common("re1.png"));
    waitFor<MiniGameWhackBooLayer>(2);
    step(2);
    EXPECT_THAT(hudNumbers(), ElementsAre(45, 0));
}

TEST_P(Whack, AMoleLeftAloneSinksAfterItsStayAndScoresNothing) {
    begin();
    // The time that each type stays up once it has risen. Knocking off the helmet must not change
    // it, which is why the guarded mole is tapped first.
    for (const auto& [type, stay] : {std::pair{whackType::GuardedCoin, 2.0F}, {whackType::Clock, 1.5F}}) {
        Item* mole = raise(type);
        const float risenY = mole->y();
        if (mole->wearsHelmet()) {
            hit(mole);
        }
        play(stay - 0.1F);
        EXPECT_TRUE(isRisen(mole));
        // Goes from 0.1 seconds before the end of the stay to 0.1 after it.
        play(0.2F);
        hit(mole); // It is on its way down.
        playUntil([=] { return !mole->isInUse(); }, 0.3F);
        EXPECT_EQ(mole->y(), risenY - Item::dynamicValue(140));
    }
    game->updaScore();
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
}

TEST_P(Whack, AWavesPlacesCanBeLookedUpAndAreHandedOutOnce) {
    // Fills the shared places with a value that opening the game must clear.
    spriteTypeArry.fill(3);
    EXPECT_TRUE(MiniGameWhackBooLayer::bTypeSelected(3));
    begin();
    EXPECT_FALSE(MiniGameWhackBooLayer::bTypeSelected(3));

    const Item* first = waitFor<Item>(2);
    EXPECT_TRUE(game->bPicSelected(first->getType(), kHoleCount));
    EXPECT_FALSE(game->bPicSelected(first->getType(), 0));
    // The first band sends no bombs, so even a count beyond the holes finds none.
    EXPECT_FALSE(game->bPicSelected(whackType::Bomb, 100));

    // The wave's own places are taken, so only the empty ones are left to hand out.
    const std::string picture = MiniGameUtil::getWhackBooPath(picName[0]);
    const RefPtr<Item> spare = Item::createCardItem(picture, picture, picture, nullptr);
    int handedOut = 0;
    for (int draw = 0; draw < 2 * kHoleCount; ++draw) {
        // Puts the spare back to the first mole's type before each draw. If it no longer pairs
        // with that mole afterwards, the draw has handed out a place.
        spare->initCardPicType(first->getType());
        game->initCardInfo(spare);
        handedOut += spare->isPair(first) ? 0 : 1;
    }
    // Twice as many draws as holes are made, yet only the places still free may be given, and none
    // of them twice.
    EXPECT_EQ(handedOut, kHoleCount - findAll<Item>().size());
}

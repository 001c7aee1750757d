/*
 * Decides how many items the next wave brings, and which. A planner first rolls a size, then fills
 * it from a table or by chances that weigh what the band's quotas have left. Planners do not
 * change the rations: the wave has to be passed to `spend` afterwards, or the same rare items
 * would be dealt again. The draw function must return numbers from 0 up, as the rolls are its
 * remainders.
 */
#include "arcade_games/whack/WavePlans.h"

#include <algorithm>
#include <array>

namespace whack {
namespace {

/// The last roll of a hundred: a row with this bound takes all that is left.
constexpr int kRest = 99;
/// A bound that no roll is within.
constexpr int kNever = -1;

int percent(const Draw& draw) { return draw() % 100; }
bool evenChance(const Draw& draw) { return percent(draw) < 50; }

/// One to four items. `bounds` are the highest of a thousand rolls that still give four, three and two.
int rollSize(const Draw& draw, const std::array<int, 3>& bounds) {
    // The size is one more than the number of bounds that the roll is within. With {52, 262, 630},
    // a roll of 200 is within two of them and gives three items, while 631 gives one.
    const int roll = draw() % 1000;
    return 1 + static_cast<int>(std::ranges::count_if(bounds, [roll](int bound) { return roll <= bound; }));
}

/// The rare items given, and plain coins to make up the size.
Wave filledUp(int size, Wave wave = {}) {
    // The rare items must not outnumber the size, or the coins would drop below 0. Size 3 with one
    // bomb leaves two coins.
    wave.coins = size - wave.doubles - wave.guarded - wave.clocks - wave.bombs;
    return wave;
}

struct Odds {
    // A running bound, not a share: rows at 39 and 79 get 40 rolls each.
    int upTo;
    // The bare numbers in the tables are coins, doubles, helmets, clocks and bombs, in that order.
    Wave wave;
};

/// The first row that reaches the roll, passing over those with a bomb when none is left. The last must be `kRest`.
Wave pick(int roll, const Wave& left, std::initializer_list<Odds> rows) {
    // Bombs alone are held to the rations here. The last row must therefore carry no bomb, so that
    // a match is sure.
    const auto fits = [&](const Odds& row) { return roll <= row.upTo && (row.wave.bombs == 0 || left.bombs > 0); };
    return std::ranges::find_if(rows, fits)->wave;
}

// The second and the third band deal out their rare coins alike.

/// A rare coin that the band has not shown yet is sure to come, once the other kind is used up.
Wave oneCoin(int roll, const Rations& rations) {
    const Wave left = rations.left();
    if (left.doubles > 0 && left.guarded > 0) {
        return pick(roll, left, {{32, {0, 1}}, {65, {0, 0, 1}}, {kRest, {1}}});
    }
    if (left.doubles > 0 && (roll < 50 || rations.used.doubles == 0)) {
        return {.doubles = 1};
    }
    if (left.guarded > 0 && (roll < 50 || rations.used.guarded == 0)) {
        return {.guarded = 1};
    }
    return {.coins = 1};
}

Wave twoCoins(const Wave& left, const Draw& draw) {
    // With both kinds left it is a toss-up, with one left it is that one, and with neither the
    // wave is two plain coins.
    if (left.doubles > 0 && (left.guarded < 1 || evenChance(draw))) {
        return {.coins = 1, .doubles = 1};
    }
    return filledUp(2, {.guarded = left.guarded > 0 ? 1 : 0});
}

/// Three or four coins. `doubles` and `guarded` are the shares of what is left that one wave may take.
Wave manyCoins(int size, const Wave& left, int doubles, int guarded, const Draw& draw) {
    if (left.doubles < 1 && left.guarded < 1) {
        return filledUp(size);
    }
    // Shares of 2 and 1 come up when five doubles and three helmets are left in the second band's
    // first wave: 5 * 5 / 10 and 5 * 3 / 10, rounded down.
    if (doubles + guarded == 3) {
        return {}; // A breather.
    }
    const bool plenty = doubles + guarded > 3;
    const auto fits = [most = plenty ? 3 : 2](int share) { return share >= 1 && share <= most; };
    const int roll = percent(draw);
    if (plenty && roll <= 39) {
        return {1, 1, 1};
    }
    if (roll <= (plenty ? 59 : 39) && fits(doubles)) {
        return filledUp(size, {.doubles = doubles});
    }
    // Takes the low rolls too when the doubles did not fit: with shares of 0 and 1, a roll of 20
    // brings a helmet.
    if (roll <= 79 && fits(guarded)) {
        return filledUp(size, {.guarded = guarded});
    }
    if (plenty) {
        return filledUp(size, guarded > 0 ? Wave{.guarded = 1} : Wave{.doubles = 1});
    }
    return filledUp(size, left.doubles > 0 && left.guarded > 0 ? Wave{.doubles = 1, .guarded = 1} : Wave{});
}

// The coins of the fifth band, by how many helmets it has left.

Wave rushWithoutHelmets(int size, int roll, const Wave& left) {
    switch (size) {
    case 4:
        // A roll of 85 passes 39 and 79 and stops at 89: one coin and three doubles.
        return pick(roll, left, {{39, {3, 1}}, {79, {2, 2}}, {89, {1, 3}}, {kRest, {4}}});
    case 3:
        return pick(roll, left, {{39, {2, 1}}, {89, {1, 2}}, {kRest, {3}}});
    case 2:
        return pick(roll, left, {{39, {1, 1}}, {kRest, {0, 2}}});
    default:
        return pick(roll, left, {{59, {0, 1}}, {79, {1}}, {kRest, {0, 1}}});
    }
}

Wave rushWithFewHelmets(int size, int roll, const Wave& left) {
    // For sizes 3 and 4. With three helmets left, a size of 2 would give -1 coins, so the smaller
    // cases must not use it.
    const Wave allAtOnce = filledUp(size, {.guarded = left.guarded});
    switch (size) {
    case 4:
        return pick(roll, left, {{39, {2, 1, 1}}, {79, allAtOnce}, {kRest, {3, 0, 1}}});
    case 3:
        return pick(roll, left, {{59, {1, 1, 1}}, {79, allAtOnce}, {kRest, {2, 0, 1}}});
    case 2:
        return pick(roll, left, {{59, {1, 0, 1}}, {kRest, {0, 1, 1}}});
    default:
        return pick(roll, left, {{69, {0, 0, 1}}, {kRest, {1}}});
    }
}

Wave rushWithManyHelmets(int size, int roll, const Wave& left) {
    switch (size) {
    case 4:
        return pick(roll, left, {{49, {2, 2}}, {79, {3, 1}}, {89, {1, 3}}, {kRest, {4}}});
    case 3:
        return pick(roll, left, {{49, {1, 2}}, {79, {2, 1}}, {89, {0, 3}}, {kRest, {3}}});
    case 2:
        return pick(roll, left, {{69, {2}}, {89, {1, 1}}, {kRest, {0, 2}}});
    default:
        return pick(roll, left, {{69, {1}}, {kRest, {0, 1}}});
    }
}

} // namespace

Wave Rations::left() const {
    // Plain coins are not rationed, so they are left out here and in `spend`.
    return {.doubles = quota.doubles - used.doubles,
            .guarded = quota.guarded - used.guarded,
            .clocks = quota.clocks - used.clocks,
            .bombs = quota.bombs - used.bombs};
}

void Rations::spend(const Wave& wave) {
    used.doubles += wave.doubles;
    used.guarded += wave.guarded;
    used.clocks += wave.clocks;
    used.bombs += wave.bombs;
}

Wave drawQuotas(int band, const Draw& draw) {
    const auto between = [&](int low, int high) { return low + draw() % (high - low + 1); };
    Wave quota = kNoQuotas;
    switch (band) {
    case 1:
        quota.doubles = between(3, 5);
        break;
    case 3:
        quota.clocks = 1;
        // The third band draws the second's quotas as well.
        [[fallthrough]];
    case 2:
        quota.doubles = between(3, 5);
        quota.guarded = between(1, 3);
        break;
    case 4:
        quota.bombs = between(1, 3);
        break;
    case 5:
        quota.bombs = between(2, 4);
        quota.clocks = 1;
        quota.guarded = between(0, 3);
        break;
    case kLastBand:
        quota.bombs = between(3, 4);
        break;
    }
    return quota;
}

Wave planWarmUp(const Rations& rations, const Draw& draw) {
    const int size = draw() % 1000 < 650 ? 1 : 2;
    const int doublesLeft = rations.left().doubles;
    // With two doubles left, a wave of two brings one double in 50 cases of 100, two in 15 and
    // none in 35.
    if (doublesLeft > 0 && evenChance(draw)) {
        return filledUp(size, {.doubles = 1});
    }
    if (size == 2 && doublesLeft >= 2 && percent(draw) < 30) {
        return {.doubles = 2};
    }
    return filledUp(size);
}

Wave planFirstHelmets(const Rations& rations, const Draw& draw) {
    const Wave left = rations.left();
    // The band's first waves may take half of what is left, and those from the sixth on nothing.
    const auto share = [&](int count) { return (6 - rations.step) * count / 10; };
    // Four never comes: of a thousand rolls, 351 give three, 333 two and 316 one.
    switch (rollSize(draw, {kNever, 350, 683})) {
    case 3:
        // After the sixth wave the shares can turn negative, which fits no more than 0 does.
        return manyCoins(3, left, share(left.doubles), share(left.guarded), draw);
    case 2:
        return twoCoins(left, draw);
    default:
        return oneCoin(percent(draw), rations);
    }
}

Wave planFirstClock(const Rations& rations, const Draw& draw) {
    const Wave left = rations.left();
    const int size = rollSize(draw, {52, 262, 630});
    if (size == 1) {
        const int roll = percent(draw);
        return left.clocks > 0 && roll < 50 ? Wave{.clocks = 1} : oneCoin(roll, rations);
    }
    if (left.clocks > 0 && evenChance(draw)) {
        return filledUp(size, {.clocks = 1});
    }
    return size == 2 ? twoCoins(left, draw) : manyCoins(size, left, left.doubles / 2, left.guarded / 2, draw);
}

Wave planFirstBombs(const Rations& rations, const Draw& draw) {
    const Wave left = rations.left();
    const int size = rollSize(draw, {52, 157, 631});
    const int roll = percent(draw);
    // An extra chance for these sizes: the bomb comes with plain coins, before the table is asked.
    if ((size == 2 || size == 3) && left.bombs > 0 && evenChance(draw)) {
        return filledUp(size, {.bombs = 1});
    }
    // clang-format off
    switch (size) {
    case 4:
        // The bounds start anew after the rows with a bomb. With bombs left, a roll of 35 gives
        // two coins, a double and a bomb; with none, two coins, a double and a helmet. Rolls from
        // 80 up fall to the last row either way.
        return pick(roll, left, {{29, {3, 0, 0, 0, 1}}, {59, {2, 1, 0, 0, 1}}, {79, {1, 1, 1, 0, 1}},
                                 {39, {2, 1, 1}}, {59, {3, 0, 1}}, {79, {3, 1}}, {kRest, {0, 3, 1}}});
    case 3:
        return pick(roll, left, {{59, {1, 1, 0, 0, 1}}, {79, {0, 1, 1, 0, 1}},
                                 {29, {1, 1, 1}}, {49, {2, 0, 1}}, {69, {2, 1}}, {kRest, {0, 2, 1}}});
    case 2:
        return pick(roll, left, {{59, {0, 1, 0, 0, 1}}, {79, {0, 0, 1, 0, 1}},
                                 {32, {0, 1, 1}}, {65, {1, 0, 1}}, {kRest, {1, 1}}});
    default:
        return pick(roll, left, {{49, {0, 0, 0, 0, 1}},
                                 {32, {1}}, {65, {0, 0, 1}}, {kRest, {0, 1}}});
    }
    // clang-format on
}

Wave planRush(const Rations& rations, const Draw& draw) {
    const Wave left = rations.left();
    const int size = rollSize(draw, {435, 819, 973});
    const int roll = percent(draw);
    const int bombs = left.bombs > 0 ? 1 : 0;
    // The bomb goes first, so a wave of one has no room for the clock while bombs are left.
    const int clocks = left.clocks > 0 && size > bombs ? 1 : 0;
    // While a bomb or a clock is left, the tables below thus see rolls from 50 up.
    if (roll < 50 && bombs + clocks > 0) {
        return filledUp(size, {.clocks = clocks, .bombs = bombs});
    }
    if (left.guarded < 1) {
        return rushWithoutHelmets(size, roll, left);
    }
    return left.guarded <= 3 ? rushWithFewHelmets(size, roll, left) : rushWithManyHelmets(size, roll, left);
}

Wave planOvertime(const Rations& rations, const Draw& draw) {
    // The tables check nothing but the bombs, so doubles and helmets are not limited here.
    const Wave left = rations.left();
    const int size = rollSize(draw, {567, 794, 930});
    const int roll = percent(draw);
    // clang-format off
    switch (size) {
    case 4:
        return pick(roll, left, {{49, {3, 0, 0, 0, 1}}, {79, {2, 1, 0, 0, 1}},
                                 {49, {1, 2, 1}}, {79, {2, 1, 1}}, {89, {1, 1, 2}}, {kRest, {4}}});
    case 3:
        return pick(roll, left, {{49, {2, 0, 0, 0, 1}}, {79, {1, 1, 0, 0, 1}},
                                 {39, {0, 2, 1}}, {69, {1, 1, 1}}, {89, {0, 1, 2}}, {kRest, {3}}});
    case 2:
        return pick(roll, left, {{49, {1, 0, 0, 0, 1}}, {69, {0, 1, 0, 0, 1}},
                                 {42, {1, 0, 1}}, {65, {0, 1, 1}}, {kRest, {1, 1}}});
    default:
        // With a bomb left, 0 to 69 is the bomb and the rest a helmet, as 42 and 65 lie below.
        // With none, coins, doubles and helmets get 43, 23 and 34 rolls.
        return pick(roll, left, {{69, {0, 0, 0, 0, 1}},
                                 {42, {1}}, {65, {0, 1}}, {kRest, {0, 0, 1}}});
    }
    // clang-format on
}

} // namespace whack

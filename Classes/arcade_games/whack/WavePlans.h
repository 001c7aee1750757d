// What each wave of the whack game holds. The run is cut into bands of seconds; each band has a plan that rolls the
// size and the mix of a wave, and quotas that ration the rarer types.
#pragma once

#include <functional>

namespace whack {

/// A number for each item type, in the order of `whackType`.
struct Wave {
    int coins = 0;
    int doubles = 0;
    int guarded = 0;
    int clocks = 0;
    int bombs = 0;

    bool operator==(const Wave&) const = default;
};

/// A type without a quota is used up to a plan that asks after it, and free to a plan that does not.
inline constexpr int kNoQuota = -1;
inline constexpr Wave kNoQuotas{.doubles = kNoQuota, .guarded = kNoQuota, .clocks = kNoQuota, .bombs = kNoQuota};

/// What a band allows and what it has used. Plain coins are never rationed.
struct Rations {
    Wave quota = kNoQuotas;
    Wave used;
    int step = 0; ///< The band's waves so far, with the one being planned.

    Wave left() const;
    void spend(const Wave& wave);
};

/// Answers a new random number, 0 or more, each time.
using Draw = std::function<int()>;

inline constexpr int kNoBand = 0;
inline constexpr int kLastBand = 6;

/// Band 1 is the seconds 1 to 5, and each later one the next ten.
constexpr int bandOf(int seconds) { return seconds >= 1 && seconds <= 55 ? (seconds + 14) / 10 : kNoBand; }

Wave drawQuotas(int band, const Draw& draw);

// The plans of the six bands, in order. The last also serves outside the bands.

Wave planWarmUp(const Rations& rations, const Draw& draw);
Wave planFirstHelmets(const Rations& rations, const Draw& draw);
Wave planFirstClock(const Rations& rations, const Draw& draw);
Wave planFirstBombs(const Rations& rations, const Draw& draw);
Wave planRush(const Rations& rations, const Draw& draw);
Wave planOvertime(const Rations& rations, const Draw& draw);

} // namespace whack

/*
 * Draws the next pattern's number and the gap above it by height, in three bands that meet at 3840
 * and 8640. The bands share some patterns, so the change from one to the next is gradual.
 */
#include "arcade_games/jump/JumpPatterns.h"

#include "arcade/MiniGameRules.h"

namespace jump_game {
namespace {

constexpr float kMiddleStretch = 3840;
constexpr float kHighStretch = 8640;

/// One from `first` to `last`, except that `first` stands for `easier`.
int drawOr(int easier, int first, int last) {
    const int drawn = createRandomInt(first, last);
    return drawn == first ? easier : drawn;
}

} // namespace

int drawEasyPattern() { return createRandomInt(0, 5); }

int drawPattern(float height) {
    if (height < kMiddleStretch) {
        return drawEasyPattern();
    }
    // In the middle band a drawn 5 is replaced by one of 0 to 5, so one draw in seven still gives
    // an easy pattern.
    return height < kHighStretch ? drawOr(drawEasyPattern(), 5, 11) : drawOr(createRandomInt(6, 11), 11, 20);
}

int drawGap(float height) {
    if (height >= kHighStretch) {
        return 200 + 20 * createRandomInt(0, 2);
    }
    // Six of the eleven draws, 5 to 10, end here.
    if (createRandomInt(0, 10) > 4) {
        return 160;
    }
    return height < kMiddleStretch ? 80 : 200;
}

} // namespace jump_game

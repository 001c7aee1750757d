#pragma once

#include "arcade/MiniGameRules.h"
#include "support/GameTest.h"

/// The way into a mini-game and out of it again, by touches, for the games' bots to play between.
class MiniGameTest : public ShapedGameTest {
  protected:
    /// What the result showed.
    struct Payout {
        int score = 0;
        int best = 0;
        int coins = 0;
    };

    /// The whole name of a picture in the mini-games' common folder.
    static std::string common(const std::string& name);

    /// Title, hub, a scroll to the game's cell, rules page, start. It ends on the game's first tick.
    void enterFromTitle(MiniGameId id);
    /// Sits out the count-down, or taps to start, whichever the game asks for.
    void passStartPopUp();
    /// Both of the above.
    void startFromTitle(MiniGameId id);
    /// The short way in: opens the game's screen, passes its start pop-up, and forgets the sounds so far.
    void startScreen(const std::string& screen);

    bool isGameOver();
    /// Waits for the game-over pop-up and presses OK, which brings up the result.
    void confirmGameOver(float mostSeconds = 90);
    /// Game over, result, and the hub's count-up. It checks that what the result showed was paid and stored,
    /// and notes the score and the target in the test report.
    Payout collectPayout(float mostSeconds = 90);

    /// The numbers of the digit labels on the screen, or inside one node, in drawing order.
    std::vector<int> numbersShown(const engine::Node* inside = nullptr);
    /// The head-up display's numbers: the seconds if it has a clock, the score, and an unlock run's target.
    std::vector<int> hudNumbers();
};

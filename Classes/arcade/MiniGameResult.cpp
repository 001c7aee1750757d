/*
 * Shows the score, the best score and the coins of a practice run, and pays the coins when the
 * player leaves. Both ways out pass through payIfReady, which refuses until the pop-up has been up
 * for enough frames. Payment comes before the change of screen.
 */
#include "arcade/MiniGameResult.h"

#include "arcade/MiniGameCatalogue.h"
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameParts.h"
#include "core/Coins.h"

using namespace engine;
using namespace minigame;

namespace {

/// A child who is still tapping away at the game must not skip the result.
constexpr int kFramesBeforeLeaving = 32;
constexpr int kCoinFrames = 8;

// One turn shows jb01.png to jb08.png at 0.1 seconds each, so it takes 0.8 seconds. The name
// pattern has a fixed zero and suits one-digit numbers only.
Action* spinCoin() {
    std::vector<SpriteFrame> frames;
    for (int frame = 1; frame <= kCoinFrames; ++frame) {
        frames.emplace_back(MiniGameUtil::getUICommonPath(format("jb0%d.png", frame)));
    }
    return forever(animate(0.1F, frames));
}

} // namespace

bool MiniGameResult::init() {
    // Without these updates the frame count would stay at 0, and payIfReady would refuse for ever.
    scheduleUpdate();
    return MiniGameResultBase::init();
}

void MiniGameResult::initResultLayer() {
    auto* panel = addPanel(shade, "gfbar.png");
    const Size size = panel->size();
    addPicture(panel, "sc.png", size.at(0.5F, 0.82F));
    addNumber(panel, "time_", score, size.at(0.5F, 0.72F));
    addPicture(panel, "hs.png", size.at(0.5F, 0.65F));
    addNumber(panel, "time_", best, size.at(0.5F, 0.55F));
    addCoins(panel);
    addButton(panel, buttonPictures("quit1.png", "quit2.png"), handler(this, &MiniGameResult::Quit),
              size.at(0.5F, -0.1F), {.scale = 0.7F});
}

void MiniGameResult::addCoins(Sprite* panel) {
    addPicture(panel, "jb01.png", panel->size().at(0.4F, 0.44F))->run(spinCoin());
    addNumber(panel, "hs_", coins, panel->size().at(0.48F, 0.39F), GlyphAlignment::Left);
}

void MiniGameResult::upLoadData() {
    getCoin = coins;
    coins::earn(coins);
}

// After 31 frames a tap still does nothing, not even a sound; from 32 on it pays. Each call that
// answers true pays the coins, so the caller must leave at once.
bool MiniGameResult::payIfReady() {
    if (frames < kFramesBeforeLeaving) {
        return false;
    }
    playButtonSound();
    upLoadData();
    return true;
}

void MiniGameResult::Quit(Ref* /*sender*/) {
    if (payIfReady()) {
        MiniGameMainPage::returnFromGame();
    }
}

void MiniGameResult::Restart(Ref* /*sender*/) {
    if (payIfReady()) {
        replaceSceneWithMiniGame(gameId);
    }
}

void MiniGameResult::initGameOver() {
    // The words grow for one second and then fade for half a second, while the shade is already
    // dark after the first half second.
    addPicture(shade, "gameOver.png", kMiniGameSizeDevice.centre(), {.scale = 0.3F})
        ->run(scaleTo(1, 1.2F), fadeOut(0.5F));
    shade->run(fadeTo(0.5F, kShadeOpacity));
}

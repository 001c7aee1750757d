/*
 * Builds the board for a locked tool or garment and leads both ways of opening it to one end. A
 * finished video arrives as a notification and a won mini-game through onRunWon, and both reach
 * productUnlockSucceeded. That takes the board away and shrinks the tip, after which removeSp
 * tells the delegate.
 */
#include "dialogs_alt/UI_GoToUnlockToolTipLayer.h"

#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

namespace {

/// Both by the item's index.
constexpr std::array kToolUnlockGameIds{kJumpLadderGame, kBirdFlyGame, kJumpLadderGame,
                                        kBreakOutGame,   kFishingGame, kFindDiffGame};
constexpr std::array MinigameTargetScores_tool{10, 10, 10, 10, 10, 10};

} // namespace

bool UI_GoToUnlockToolTipLayer::init() {
    using Tip = UI_GoToUnlockToolTipLayer;
    addBoard({.video = {isTool ? "unlock/h3.png" : "unlock/h4.png",
                        handler(this, &Tip::clickUnLockToolOneTimeByPlayVideoCallback)},
              .game = {isTool ? "unlock/h2.png" : "unlock/h5.png",
                       handler(this, &Tip::clickUnLockToolOneTimeByMiniGamesCallback)},
              .button = {"unlock/gf1.png", "unlock/gf2.png"},
              .close = handler(this, &Tip::closePanel)});
    // Clothing uses the tool's video state too; only the mini-game path below tells the two apart.
    GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kVideoUnlockTool);
    observe(notification::kVideoUnlockedTool, [this] { unlockToolOneTimeByVideoOnSucceeded(nullptr); });
    return UnlockTip::init();
}

void UI_GoToUnlockToolTipLayer::clickUnLockToolOneTimeByMiniGamesCallback(Ref* /*sender*/) {
    alt_dialog::playClick();
    // A zero id starts no game and leaves the shared unlock state as it was.
    if (const MiniGameId game = entryForGame(kToolUnlockGameIds, index)) {
        const auto prize = isTool ? kMiniGamesUnlockTool : kMiniGamesUnlockCloth;
        GameSharedService::getGameInstance()->setUnlockStateOnPlayMiniGames(prize);
        playGame(game, entryForGame(MinigameTargetScores_tool, index));
    }
}

void UI_GoToUnlockToolTipLayer::closePanel(Ref* /*sender*/) { alt_dialog::close(this); }

// When a second success arrives during the shrinking, removeBoard answers false, so the delegate
// is told once.
void UI_GoToUnlockToolTipLayer::productUnlockSucceeded(const char* /*name*/) {
    if (removeBoard()) {
        shrinkAway(this, 0);
    }
}

void UI_GoToUnlockToolTipLayer::removeSp(Ref* /*sender*/) {
    if (delegate) {
        delegate->toolUnlockFinished(item);
    }
    removeFromParent();
}

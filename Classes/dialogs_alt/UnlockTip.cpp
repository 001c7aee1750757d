/*
 * Runs the part of an unlock that the tips share: it shows a board with one offer, starts the
 * video or the game, and closes once the lock opens. A game's outcome comes back through the
 * global miniGameUnlockState, which init clears and onEnter reads.
 */
#include "dialogs_alt/UnlockTip.h"

#include "arcade/MiniGameReminder.h"
#include "bridge/ZQAD.h"
#include "core/DesignSize.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

namespace {

/// The tip itself is at 0: it hears a touch after the board's buttons, and before the shade swallows it.
enum TipZ { kShadeZ = -1, kBoardZ = 1 };

} // namespace

UnlockTip::~UnlockTip() { GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kVideoUnlockTool); }

bool UnlockTip::init() {
    // An outcome left over from an earlier run would otherwise open this lock as soon as the tip
    // enters.
    miniGameUnlockState = UnlockOutcome::None;
    alt_dialog::addDimmingBlocker(this, alt_dialog::kQuickShadeSeconds, kShadeZ);
    setTouchMode(TouchMode::Shared);
    return PXIAPScene::init();
}

void UnlockTip::addBoard(const Board& plan) {
    // Decided once, when the board is built: a video that becomes ready later does not change the
    // offer.
    const Offer& offer = ZQAD::isCacheRewardedVideo() ? plan.video : plan.game;
    board = addSprite(this, "unlock/xiaobanzi1.png", kSizeDevice.centre(), {.z = kBoardZ, .scale = 0});
    addSprite(board, offer.text, board->size().at(0.5F, 0.72F), {.anchor = anchor::kTop});
    addButton(board, plan.button, offer.accept, {board->width() / 2, 86});
    addButton(board, {"unlock/gb1.png", "unlock/gb2.png"}, plan.close, {527, 490});
    // Without a delay the board takes 0.01 + 0.2 = 0.21 seconds to open.
    board->run(wait(plan.delay), scaleTo(0.01F, 0.3F), scaleTo(0.2F, 1), [this] { bgDisplayFinishCallBack(); });
}

bool UnlockTip::onTouchBegan(const Touch& /*touch*/) {
    if (board && !boardShown) {
        boardShown = true;
        // This also drops a delay still running and the callback that would set boardShown, which
        // is why the flag is set here.
        board->stopAllActions();
        board->run(scaleTo(0.1F, 1));
    }
    return true;
}

void UnlockTip::playVideo() {
    ZQAD::showRewardedVideo();
    ZQAD::logFlurryTimedEvent("RewardedVideo");
    ZQAD::logFlurryEvent("RewardedVideoToUnlockTools");
}

void UnlockTip::playGame(MiniGameId game, int scoreToReach) {
    // These globals are set before the push, so that the new scene finds them in place.
    globle_GameId = game;
    isMiniGamePractice = false;
    targetScore = scoreToReach;
    director().pushScene(MiniGameReminder::scene(game));
}

void UnlockTip::onEnter() {
    PXIAPScene::onEnter();
    // Entering happens at the first showing too, when the outcome is still None.
    if (miniGameUnlockState == victory) {
        onRunWon();
        miniGameUnlockState = UnlockOutcome::None;
    }
}

bool UnlockTip::removeBoard() {
    if (!board) {
        return false;
    }
    // The pointer is cleared along with the board, so a later touch or a second success finds
    // null.
    std::exchange(board, nullptr)->removeFromParent();
    return true;
}

void UnlockTip::shrinkAway(Node* node, float delay) {
    node->run(wait(delay), together(scaleTo(0.3F, 0), fadeOut(0.3F)), [this] { lockDisapareCallBack(); });
}

/*
 * Offers a locked stage in return for a video or a won mini game. A padlock shows first and a
 * board with both choices follows; each choice tells the shared service what it is meant to unlock
 * before it can succeed. Success removes the board and opens the padlock, and the delegate is told
 * just before the layer leaves.
 */
#include "dialogs_alt/UI_GoToMiniGameTipLayer.h"

#include "arcade/MiniGameResultLayer.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

namespace {

// Subtracted from the stage number to get the index: stage 3 becomes index 1, which plays
// kBirdFlyGame for a target of 10.
constexpr int kFreeStages = 2;

/// Both by stage index.
constexpr std::array kStageUnlockGameIds{kBreakOutGame, kBirdFlyGame, kBreakOutGame, kBirdFlyGame};
// Needs one entry for each game above, since the same index reads both.
constexpr std::array MinigameTargetScores_stage{10, 10, 10, 10};

/// How long the padlock is seen alone, before the board covers it.
constexpr float kPadlockSeconds = 1;
/// How long it is seen open, before it shrinks away.
constexpr float kOpenPadlockSeconds = 0.3F;

} // namespace

// Expects the index, not the stage number. The key takes the stage first and the patient second,
// the reverse of the order here; both are ints, so a swap would still compile.
bool UI_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(int patient, int stageIndex) {
    return settings().getBool(MiniGameResultLayer::stageKey(stageIndex, patient));
}

UI_GoToMiniGameTipLayer::UI_GoToMiniGameTipLayer(int stage)
    : UnlockTip(UnlockOutcome::StageWon), stageIndex(stage - kFreeStages) {}

bool UI_GoToMiniGameTipLayer::init() {
    using Tip = UI_GoToMiniGameTipLayer;
    lock = addSprite(this, "unlock/ui_suo1.png", kSizeDevice.centre());
    addBoard({.video = {"unlock/h1.png", handler(this, &Tip::clickUnLockStageByVideoCallback)},
              .game = {"unlock/ui_wz_1.png", handler(this, &Tip::clickUnLockStageByPlayCallback)},
              .button = {"unlock/ul1.png", "unlock/ul2.png"},
              .close = handler(this, &Tip::goBack),
              .delay = kPadlockSeconds});
    // Names the kind of unlock that a finished video stands for; the observer below then waits for
    // the matching notification.
    GameSharedService::getGameInstance()->setUnlockStateOnVideoCompleted(kVideoUnlockScene);
    observe(notification::kVideoUnlockedScene, [this] { purchaseSucceededByVideoOrMiniGames(nullptr); });
    return UnlockTip::init();
}

void UI_GoToMiniGameTipLayer::clickUnLockStageByVideoCallback(Ref* /*sender*/) {
    playVideo();
    // Tells the success handler that the unlock came by video and is still to be saved.
    videoRequested = true;
}

void UI_GoToMiniGameTipLayer::clickUnLockStageByPlayCallback(Ref* /*sender*/) {
    alt_dialog::playClick();
    const MiniGameId game = entryForGame(kStageUnlockGameIds, stageIndex);
    // Without a game for this index, the tap does no more than click.
    if (!game) {
        return;
    }
    auto* shared = GameSharedService::getGameInstance();
    // The stage and the kind of unlock are stored before the game starts, so that they are in
    // place for the whole run.
    shared->setMiniGameLevelIndex(stageIndex);
    shared->setUnlockStateOnPlayMiniGames(kMiniGamesUnlockScene);
    // An unexpected patient is only logged, and the game starts all the same.
    if (const int patient = shared->getPeopleIndex(); patient < 1 || patient > 3) {
        logLine(format("Assert failed: patient %d is not one of 1 to 3", patient));
    }
    playGame(game, entryForGame(MinigameTargetScores_stage, stageIndex));
}

void UI_GoToMiniGameTipLayer::goBack(Ref* /*sender*/) { alt_dialog::close(this); }

void UI_GoToMiniGameTipLayer::purchaseSucceededByVideoOrMiniGames(Ref* /*sender*/) {
    // The padlock changes only if removeBoard answers true, but the saving below does not depend
    // on that.
    if (removeBoard()) {
        lock->setFrame("unlock/ui_suo2.png");
        shrinkAway(lock, kOpenPadlockSeconds);
    }
    // After a won run, the result screen has saved it.
    if (videoRequested) {
        // The patient is read when the video has paid off, not when the dialog opened.
        const int patient = GameSharedService::getGameInstance()->getPeopleIndex();
        settings().save(MiniGameResultLayer::stageKey(stageIndex, patient), true);
    }
}

void UI_GoToMiniGameTipLayer::removeSp(Ref* /*sender*/) {
    // The delegate is optional, and hears the news while the layer is still in the scene.
    if (delegate) {
        delegate->stageUnlockFinished();
    }
    removeFromParent();
}

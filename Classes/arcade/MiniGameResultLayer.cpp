/*
 * Judges an unlock run by its score and shows the target, the score and the best. A won run offers
 * one button, which reports the win; a lost one offers to quit or try again. The outcome travels
 * back through the shared miniGameUnlockState, and a pop uncovers the scene that is to read it.
 */
#include "arcade/MiniGameResultLayer.h"

#include "arcade/MiniGameCatalogue.h"
#include "arcade/MiniGameCommomBgLayer.h"
#include "arcade/MiniGameParts.h"
#include "core/GameSharedService.h"

#include <algorithm>

using namespace engine;
using namespace minigame;

namespace {

constexpr float kBarClearance = 12;

// The outcome is written before the pop, so that it is already there when the scene below comes
// back.
void leaveWith(UnlockOutcome outcome) {
    playButtonSound();
    miniGameUnlockState = outcome;
    director().popScene();
}

} // namespace

std::string MiniGameResultLayer::stageKey(int stageIndex, int patient) {
    // Stage 2 for patient 3 gives "LEVEL_2_MINI_3". These keys are stored in the settings, so a
    // changed pattern would lose the stages already won.
    return format("LEVEL_%d_MINI_%d", stageIndex, patient);
}

void MiniGameResultLayer::initResultLayer() {
    // Reaching the target exactly counts as a win.
    const bool passed = score >= targetScore;
    auto* panel = addPanel(shade, "ui_jstkt.png");
    const Size size = panel->size();
    auto* banner = addPicture(panel, passed ? "success.png" : "failed.png", size.at(0.5F, 0.87F), {.scale = 0.7F});
    // On a short screen the banner would reach over the game's bar: the panel then comes down under it.
    const float reach = banner->boundingBox().top() - size.height / 2;
    // The smaller value wins, so the panel can only move down. With the bar's foot at 900 and a
    // reach of 340, its middle may lie no higher than 900 - 12 - 340 = 548.
    panel->setY(std::min(panel->y(), MiniGameCommomBgLayer::barFoot() - kBarClearance - reach));
    addNumber(panel, "time_", targetScore, size.at(0.5F, 0.69F));
    addNumber(panel, "time_", score, size.at(0.5F, 0.52F));
    addNumber(panel, "time_", best, size.at(0.5F, 0.35F));

    const Vec2 buttons = size.at(0.5F, 0.2F);
    if (passed) {
        addButton(panel, buttonPictures("done1.png", "done2.png"), handler(this, &MiniGameResultLayer::Done), buttons);
    } else {
        addRetryButtons(panel, buttons);
    }
}

void MiniGameResultLayer::addRetryButtons(Node* panel, Vec2 position) {
    auto* menu = Menu::create({
        MenuItemImage::create(buttonPictures("quit1.png", "quit2.png"), handler(this, &MiniGameResultLayer::Quit)),
        MenuItemImage::create(buttonPictures("re1.png", "re2.png"), handler(this, &MiniGameResultLayer::Restart)),
    });
    // The negative padding draws the two buttons closer together than their pictures' edges would.
    menu->alignItemsHorizontally(-30);
    place(panel, menu, position, {.anchor = anchor::kBottomLeft, .scale = 0.65F});
}

void MiniGameResultLayer::Done(Ref* /*sender*/) {
    const auto* shared = GameSharedService::getGameInstance();
    // A stage is recorded here, for this patient, before the page is left. For any other unlock
    // nothing is saved here, and the outcome alone tells of the win.
    if (shared->getUnlockStateOnPlayMiniGames() == kMiniGamesUnlockScene) {
        settings().save(stageKey(shared->getMiniGameLevelIndex(), shared->getPeopleIndex()), true);
        leaveWith(UnlockOutcome::StageWon);
    } else {
        leaveWith(UnlockOutcome::ToolWon);
    }
}

void MiniGameResultLayer::Quit(Ref* /*sender*/) { leaveWith(UnlockOutcome::GaveUp); }

// Another try writes no outcome, since the unlock is still undecided.
void MiniGameResultLayer::Restart(Ref* /*sender*/) {
    playButtonSound();
    replaceSceneWithMiniGame(gameId);
}

void MiniGameResultLayer::upLoadData() {
    getCoin = coins;
    settings().save(kGemsKey, settings().getInt(kGemsKey) + coins);
}

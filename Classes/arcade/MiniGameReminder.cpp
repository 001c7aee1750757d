/*
 * Shows the rules of the chosen game before it starts, in one of two layouts. A practice run gets
 * a large board in the middle; an unlock run gets a smaller one under the bar, and a patient who
 * walks in and names the target score in a speech bubble. The start button leads, after a short
 * delay, to the game itself, which replaces this page.
 */
#include "arcade/MiniGameReminder.h"

#include "arcade/MiniGameCatalogue.h"
#include "arcade/MiniGameParts.h"
#include "core/GameSharedService.h"

#include <algorithm>

using namespace engine;
using namespace minigame;

namespace {

constexpr float kWalkInSeconds = 0.3F;
constexpr Vec2 kBesideHerMouth{234, 408};
constexpr Vec2 kTargetInGoal{110, 185};

/// By what the run unlocks: a stage, a tool, clothes.
constexpr std::array kGoalPictures{"MiniGameTip/ui_dhnr4.png", "MiniGameTip/ui_dhnr4_2.png",
                                   "MiniGameTip/ui_dhnr4_1.png"};

// The unlock state is used directly as an index, so it must be 0, 1 or 2; at() throws for anything
// else. A new kind of unlock needs its own picture here, in the matching place.
void addGoal(Sprite* bubble) {
    const char* picture = kGoalPictures.at(GameSharedService::getGameInstance()->getUnlockStateOnPlayMiniGames());
    auto* goal = addSprite(bubble, picture, {10, bubble->height() / 2}, {.anchor = anchor::kLeft});
    auto* label = place(goal, MiniGameImageLabelSprite::node(), kTargetInGoal);
    label->mapDigits("MiniGameTip/ui_szt_");
    label->showNumber(targetScore, GlyphAlignment::Centre);
}

} // namespace

Scene* MiniGameReminder::scene(int /*unused*/) {
    auto* page = create();
    // The content is built after create(), because it is drawn into the topLayer that init makes.
    page->initReminderLayer();
    return pageScene("tsbg.png", page, page->topLayer);
}

bool MiniGameReminder::init() {
    topLayer = createTopLayer();
    return MiniGameBaseLayer::init();
}

void MiniGameReminder::initReminderLayer() {
    const Sprite* bar = addTitleBar();
    if (isMiniGamePractice) {
        addBoard(kMiniGameSizeDevice.at(0.5F, 0.45F), anchor::kCentre, 1);
    } else {
        // The board hangs by its top edge from the foot of the bar, so the bar's height decides
        // where it begins.
        addBoard(kMiniGameSizeDevice.at(0.5F, 1) - Vec2{0, bar->height()}, anchor::kTop, 0.6F);
        addPatientWithGoal();
    }
}

Sprite* MiniGameReminder::addTitleBar() {
    auto* bar = addBar(topLayer, "bar1.png", 0, 5);
    auto* plate = addBarPicture(bar, "gamenamebar.png", bar->size().at(0, 0.5F), {.anchor = anchor::kLeft});
    addPicture(plate, format("name%d.png", gameId), plate->size().centre());
    addBarButton(bar, buttonPictures("start.png", "start1.png"), handler(this, &MiniGameReminder::closeReminder),
                 bar->height() / 2);
    return bar;
}

void MiniGameReminder::addBoard(Vec2 position, Vec2 anchor, float scale) {
    auto* board = addPicture(topLayer, "tsbar.png", position, {.anchor = anchor, .scale = scale});
    addPicture(board, format("remind%d.png", gameId), board->size().centre(), {.scale = 0.9F});
}

void MiniGameReminder::addPatientWithGoal() {
    const int index = GameSharedService::getGameInstance()->getPeopleIndex();
    auto* patient = addSprite(topLayer, format("ui_smtr_%d.png", index), {}, {.anchor = anchor::kBottom});
    // On a screen lower than the base design she sinks by the difference: 100 units less put her
    // at y = -100. On a taller one she stays at 0.
    const Vec2 stand{0.45F * patient->width(), std::min(kMiniGameSizeDevice.height - kBaseDesignSize.height, 0.0F)};
    patient->setPosition(stand);

    // The bubble belongs to topLayer, not to the patient, so its place is worked out through her
    // transform while she is at her final spot. Doing this after the shift below would put the
    // bubble off screen.
    auto* bubble = addSprite(topLayer, "MiniGameTip/ui_dhk.png", patient->toParentTransform().apply(kBesideHerMouth),
                             {.anchor = anchor::kBottomLeft, .scale = 0});
    addGoal(bubble);

    // She starts one screen width to the left and walks back to her spot. The bubble, at scale 0
    // until then, waits out the same time before it grows.
    patient->setX(stand.x - kMiniGameSizeDevice.width);
    patient->run(moveTo(kWalkInSeconds, stand));
    bubble->run(wait(kWalkInSeconds), scaleTo(0.2F, 1));
}

void MiniGameReminder::closeReminder(Ref* /*sender*/) {
    playButtonSound();
    scheduleOnce(&MiniGameReminder::closeScene, 0.5F);
}

void MiniGameReminder::closeScene(float /*seconds*/) { replaceSceneWithMiniGame(gameId); }

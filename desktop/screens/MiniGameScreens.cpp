/*
 * Enrols the mini-games, the hub they are chosen from, and the pop-ups that lie over them. A
 * game's screen forgets the last run, pushes the hub, records the choice and then pushes the game,
 * so the stack matches what a player would have. Pop-ups that need a run get one from a game whose
 * countdown is closed early. The choice, the practice flag and the prize are shared state, so they
 * are set before the scene that depends on them is built.
 */
#include "Engine.h"
#include "application/AllMiniGames.h"
#include "arcade/MiniGameCommomPopLayer.h"
#include "arcade/MiniGameCountDownLayer.h"
#include "arcade/MiniGameGameOver.h"
#include "arcade/MiniGameLevel.h"
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGamePause.h"
#include "arcade/MiniGamePurchasePopLayer.h"
#include "arcade/MiniGameReminder.h"
#include "arcade/MiniGameSharedService.h"
#include "arcade/MiniGameTapLayer.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/box_reward/MiniGameBoxScene.h"
#include "arcade_games/find_diff/MiniGameFindDiffScene.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

/// Leaves everything as a tap on the game's cell does.
void openHubAndChoose(MiniGameId id) {
    // The old run is forgotten before the new choice is made, so nothing of it carries over into
    // the game opened next.
    forgetMiniGameRun();
    pushNow(MiniGameMainPage::scene(6, false));
    chooseMiniGame(id);
}

// Finds a node of type T anywhere in the scene on stage, or returns null. The walk is not cut
// short, so the first match is kept while later ones are passed over.
template <class T> T* onStage() {
    T* found = nullptr;
    engine::director().runningScene()->walk(
        engine::Node::Walk::All, [&](engine::Node& node) { found = found ? found : dynamic_cast<T*>(&node); });
    return found;
}

/// A game that never starts, for a pop-up to lie over.
MiniGameRun* pushWaitingGame() {
    pushNow(MiniGameFindDiffScene::scene());
    // The countdown is looked up in the scene just pushed and used without a null check, so this
    // works only for a game that puts one up at once.
    onStage<MiniGameCountDownLayer>()->close();
    return onStage<MiniGameRun>();
}

MiniGameRun* openWaitingGame() {
    openHubAndChoose(kFindDiffGame);
    return pushWaitingGame();
}

void openUnlockResult() {
    chooseMiniGame(kFindDiffGame);
    // Set before the game is pushed, so that the scene and the result after it both see a run that
    // is not practice. No hub is opened here, so the title lies directly beneath the game.
    isMiniGamePractice = false;
    pushWaitingGame();
    showMiniGameResult(24, 0, 36);
}

/// Three boxes and a teddy to win, over the hub.
void openBoxReward() {
    auto* teddy = MiniGamePropInfo::create();
    teddy->setPicName(MiniGameUtil::getUICommonPath("prize_teddy.png"));
    teddy->setKeyName("PROP_TEDDY");
    teddy->setBoxNum(3);
    openBeneath("MiniGameMainPage");
    MiniGameSharedService::getGameInstance()->setPropInfoNode(teddy);
    // The box count comes from the prize itself, so the three set above is the only place to
    // change it.
    pushNow(MiniGameBoxScene::scene(teddy->getBoxNum()));
}

std::vector<Screen> gameScreens() {
    std::vector<Screen> screens;
    for (const MiniGameEntry& game : allMiniGames()) {
        // The entry is copied into the closure, which runs long after the loop's reference has
        // gone.
        screens.push_back({game.className, [game] {
                               openHubAndChoose(game.id);
                               pushNow(game.scene());
                           }});
    }
    return screens;
}

// Built from the game list, so a game added there gets its screen without an entry here. This runs
// during static initialisation, so allMiniGames() has to work before main begins.
const ScreenFamily kGames(gameScreens());

const ScreenFamily kMiniGameScreens{
    {"MiniGameMainPage", [] { pushNow(MiniGameMainPage::scene(6, false)); }},
    {"MiniGameReminder",
     [] {
         openHubAndChoose(kFindDiffGame);
         pushNow(MiniGameReminder::scene(kFindDiffGame));
     }},
    {"MiniGameCountDownLayer", [] { showOnTop(MiniGameCountDownLayer::scene(openWaitingGame()), 10); }},
    {"MiniGameTapLayer", [] { showOnTop(MiniGameTapLayer::scene(openWaitingGame()), 10); }},
    {"MiniGameGameOver", [] { showOnTop(MiniGameGameOver::scene(openWaitingGame()), 10); }},
    {"MiniGamePause",
     [] {
         // The name is looked up when the screen opens, not when it is enrolled, so it does not
         // matter which family was enrolled first.
         openBeneath("MiniGameFindDiffScene");
         pushNow(MiniGamePause::scene());
     }},
    {"MiniGameResult",
     [] {
         openWaitingGame();
         showMiniGameResult(40, 37, 52);
     }},
    {"MiniGameResultLayer", openUnlockResult},
    {"MiniGameLevel",
     [] {
         // The level scene takes no game as an argument, so the choice is recorded before it is
         // built.
         chooseMiniGame(kSortingGame);
         showOnTop(MiniGameLevel::scene());
     }},
    {"MiniGameBoxScene", openBoxReward},
    {"MiniGameCommomPopLayer", [] { showOnTop(MiniGameCommomPopLayer::scene(MiniGamePropInfo::create())); }},
    {"MiniGamePurchasePopLayer", [] { showOnTop(MiniGamePurchasePopLayer::scene(300, nullptr)); }},
};

} // namespace
} // namespace desktop

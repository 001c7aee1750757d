/*
 * Builds the pause page and turns its buttons into moves on the director's scene stack. The page
 * lies above the paused game, so one pop uncovers the game just as it was left. Starting again or
 * quitting needs a further step, which then acts on the game's own scene.
 */
#include "arcade/MiniGamePause.h"

#include "arcade/MiniGameCatalogue.h"
#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameParts.h"

using namespace engine;
using namespace minigame;

Scene* MiniGamePause::scene() {
    auto* page = create();
    return pageScene("gamebg.png", page, page->container);
}

bool MiniGamePause::init() {
    // The bar goes into this layer, and scene() hands it on after create(), so it has to exist
    // before either.
    container = createTopLayer();
    addTitleBar();
    addChoices();
    return MiniGameBaseLayer::init();
}

void MiniGamePause::addTitleBar() {
    auto* bar = addBar(container, "gamebar1.png", 0, 5);
    auto* plate = addBarPicture(bar, "dbar.png", {});
    plate->setPosition({bar->width() / 2, 0.9F * plate->height()});
    addPicture(plate, "pause.png", plate->size().centre());

    const ButtonPictures cross = buttonPictures("x1.png", "x2.png");
    addBarButton(bar, cross, handler(this, &MiniGamePause::closePause), 0.85F * cross.normal.rect.height);
}

void MiniGamePause::addChoices() {
    auto* panel = addPicture(this, "pbar.png", kMiniGameSizeDevice.centre(), {.z = 5});
    addButton(panel, buttonPictures("re1.png", "re2.png"), handler(this, &MiniGamePause::Restart),
              panel->size().at(0.5F, 0.65F));
    addButton(panel, buttonPictures("quit1.png", "quit2.png"), handler(this, &MiniGamePause::Quit),
              panel->size().at(0.5F, 0.35F));
}

void MiniGamePause::closePause(Ref* /*sender*/) {
    playButtonSound();
    director().expectSceneChange();
    // The pop waits half a second after the tap; closePage then does it.
    scheduleOnce(&MiniGamePause::closePage, 0.5F);
}

void MiniGamePause::closePage(float /*seconds*/) { director().popScene(); }

void MiniGamePause::Restart(Ref* /*sender*/) {
    playButtonSound();
    // The pause page must leave first, so that the replacement falls on the game beneath it and
    // not on this page.
    director().popScene();
    replaceSceneWithMiniGame(gameId);
}

void MiniGamePause::Quit(Ref* /*sender*/) {
    playButtonSound();
    director().popScene();
    if (isMiniGamePractice) {
        MiniGameMainPage::returnFromGame();
    } else {
        // An unlock run was not started from the hub: this second pop takes the game away too, and
        // uncovers the scene below it.
        director().popScene();
    }
}

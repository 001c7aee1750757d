#include "arcade/MiniGameGameOver.h"

#include "arcade/MiniGameParts.h"

using namespace engine;
using namespace minigame;

Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    auto* layer = create();
    layer->delegate = delegate;
    return popUpScene(layer);
}

bool MiniGameGameOver::init() {
    auto* panel = addPicture(addDimmingBlocker(this), "newpannel.png", kMiniGameSizeDevice.centre(), {.scale = 0.01F});
    panel->run(wait(0.01F), scaleTo(kPopUpSeconds, 1));
    addPicture(panel, "gameOver.png", panel->size().at(0.5F, 0.8F));
    addPicture(panel, "newzi.png", panel->size().at(0.5F, 0.6F));
    addButton(panel, buttonPictures("ok1.png", "ok2.png"), handler(this, &MiniGameGameOver::actionEndCallback),
              panel->size().at(0.5F, 0.3F));
    return true;
}

void MiniGameGameOver::actionEndCallback(Ref* /*sender*/) {
    playButtonSound();
    if (delegate) {
        delegate->ToResult();
    }
    close();
}

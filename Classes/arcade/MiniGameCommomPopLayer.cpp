#include "arcade/MiniGameCommomPopLayer.h"

#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameParts.h"
#include "arcade/MiniGameSharedService.h"

using namespace engine;
using namespace minigame;

Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prop) {
    MiniGameSharedService::getGameInstance()->setPropInfoNode(prop);
    return popUpScene(create(), 0);
}

bool MiniGameCommomPopLayer::init() {
    auto* panel = addPanel(addDimmingBlocker(this), "mb1.png");
    addButton(panel, buttonPictures("win1.png", "win2.png"), handler(this, &MiniGameCommomPopLayer::UseThisProp),
              panel->size().at(0.5F, 0.35F));
    addCloseButton(panel, handler(this, &MiniGameCommomPopLayer::ClosePopLayer));
    return MiniGameBaseLayer::init();
}

void MiniGameCommomPopLayer::UseThisProp(Ref* /*sender*/) {
    removeFromParent();
    director().pushScene(MiniGameMainPage::scene(4, true));
}

#include "arcade_games/box_reward/MiniGameBoxScene.h"

#include "arcade/MiniGameBgLayer.h"
#include "arcade/MiniGameParts.h"
#include "arcade/MiniGameRules.h"
#include "arcade/MiniGameSharedService.h"
#include "arcade_games/Frames.h"

using namespace engine;
using namespace minigame;

namespace {

constexpr int kFirstBoxTag = 10;
constexpr int kMostBoxes = 3;
constexpr float kClosedScale = 0.5F;
constexpr const char* kClosedBox = "xz1.png";

constexpr int kMoveTicks = 30;
constexpr int kOpenTicks = 30;
constexpr int kRevealTicks = 120;
constexpr float kMoveSeconds = static_cast<float>(kMoveTicks) / kTicksPerSecond;
constexpr float kRevealSeconds = static_cast<float>(kRevealTicks) / kTicksPerSecond;

/// Where a box stands, as a fraction of the board's width.
float placeOfBox(int index, int count) {
    switch (count) {
    case 1:
        return 0.5F;
    case 2:
        return index == 0 ? 0.3F : 0.7F;
    default:
        return 0.25F * static_cast<float>(index + 1);
    }
}

} // namespace

Scene* MiniGameBoxScene::scene(int boxCount) {
    auto* popUp = create();
    popUp->boxCount = boxCount;
    popUp->InitBox();
    auto* scene = popUpScene(popUp, 0);
    // A pushed scene hides the one beneath it, so the shade needs something of its own to dim.
    scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")), -1);
    return scene;
}

bool MiniGameBoxScene::init() {
    auto* shade = addBlocker(this);
    shade->run(fadeTo(kPopUpSeconds, kShadeOpacity));
    board = addPanel(shade, "boxBar.png");
    addPicture(board, "choose.png", board->size().at(0.5F, 0.84F));

    doneMenu = addMenu(board);
    auto* done =
        MenuItemImage::create(buttonPictures("done1.png", "done2.png"), handler(this, &MiniGameBoxScene::DoneProcess));
    place(doneMenu, done, board->size().at(0.5F, 0.18F));
    doneMenu->setVisible(false);
    doneMenu->setEnabled(false);

    scheduleUpdate();
    return true; // Without the base's set-up: the back key does nothing here.
}

void MiniGameBoxScene::InitBox() {
    Menu* menu = addMenu(board);
    for (int index = 0; index < boxCount; ++index) {
        auto* box =
            MenuItemImage::create(buttonPictures(kClosedBox, kClosedBox), handler(this, &MiniGameBoxScene::OpenBox));
        box->setTag(kFirstBoxTag + index);
        place(menu, box, board->size().at(placeOfBox(index, boxCount), 0.3F), {.scale = kClosedScale});
    }
    winningTag = createRandomInt(kFirstBoxTag, kFirstBoxTag + std::min(boxCount, kMostBoxes) - 1);
}

void MiniGameBoxScene::OpenBox(Ref* sender) {
    auto* box = static_cast<MenuItem*>(sender);
    won = box->tag() == winningTag;
    openedBox = addPicture(board, kClosedBox, box->position(), {.scale = kClosedScale});
    box->parent()->removeFromParent();

    // The box is the board's child, so half the window's width would be off centre.
    const Vec2 middle{board->width() / 2, 0.35F * kMiniGameSizeDevice.height};
    openedBox->run(together(moveTo(kMoveSeconds, middle), scaleTo(kMoveSeconds, 0.85F)));
    enter(State::Moving);
}

void MiniGameBoxScene::enter(State next) {
    state = next;
    ticksInState = 0;
}

void MiniGameBoxScene::update(float /*seconds*/) {
    if (state == State::Moving && ++ticksInState == kMoveTicks) {
        liftLid();
        enter(State::Opening);
    } else if (state == State::Opening && ++ticksInState == kOpenTicks) {
        showResult();
        enter(State::Revealing);
    } else if (state == State::Revealing && ++ticksInState == kRevealTicks) {
        doneMenu->setEnabled(true);
        enter(State::Done);
    }
}

void MiniGameBoxScene::liftLid() {
    auto frames = framesIn(MiniGameUtil::getUICommonPath, {kClosedBox, "xz2.png", "xz3.png", "xz4.png", "xz5.png"});
    if (!won) {
        frames.resize(3); // The last two show the light of the prize.
    }
    openedBox->run(animate(0.1F, frames));
}

void MiniGameBoxScene::showResult() {
    doneMenu->setOpacity(0);
    doneMenu->setVisible(true);
    doneMenu->run(fadeIn(kRevealSeconds));
    addPicture(board, won ? "congrat.png" : "sorry.png", board->size().at(0.5F, 0.72F), {.z = 1, .opacity = 0})
        ->run(fadeIn(kRevealSeconds));
    if (won) {
        awardPrize();
    }
    openedBox->run(fadeOut(1));
}

void MiniGameBoxScene::awardPrize() {
    const MiniGamePropInfo* prize = MiniGameSharedService::getGameInstance()->getPropInfoNode();
    if (!prize) {
        return;
    }
    addSprite(board, prize->getPicName(), board->size().centre(), {.z = 2, .scale = 0.05F, .opacity = 0})
        ->run(together(fadeIn(kRevealSeconds), scaleTo(kRevealSeconds, 1)));
    settings().save(prize->getKeyName(), true);
}

void MiniGameBoxScene::DoneProcess(Ref* /*sender*/) {
    if (state != State::Done) {
        return;
    }
    for (int pops = won ? 2 : 1; pops > 0 && director().sceneCount() > 1; --pops) {
        director().popScene();
    }
}

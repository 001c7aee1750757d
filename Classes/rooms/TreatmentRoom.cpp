// The frame's set-up, its notebook and the way out. Tools, locks and hints are in TreatmentRoomTools.cpp.
#include "rooms/TreatmentRoom.h"

#include "bridge/ZQAD.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "hospital/KP_ToolsResultAlertDialog.h"
#include "hospital/TopStrip.h"
#include "kit_scene/PXBgLayer.h"
#include "rooms/RoomEffects.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kCongratulationsZ = 12;

Vec2 inNotebookColumn(TreatmentRoom::Level level) { return kSizeDevice.at(0.1F, level.fraction) - Vec2{0, level.less}; }

} // namespace

Scene* TreatmentRoom::sceneFor(TreatmentRoom* room) {
    const LayerOrder& z = room->plan.layers;
    auto* scene = Scene::create();
    scene->addChild(PXBgLayer::layerWithFile(room->plan.background));
    scene->addChild(room, 1);
    scene->addChild(room->patientLayer, z.patient);
    scene->addChild(room->toolLayer, z.tools);
    scene->addChild(room->giftLayer, z.gift);
    scene->addChild(room->notebookLayer, z.notebook);
    scene->addChild(room->coinBarLayer, z.coinBar);
    scene->addChild(room->buttonLayer, z.buttons);
    return scene;
}

bool TreatmentRoom::init() {
    if (!PXIAPScene::init()) {
        return false;
    }
    ZQAD::logFlurryEvent(plan.analyticsEvent);
    addTopStrip();
    uiTopCoinBarInit();
    initMenu();
    furnish();
    bookInit();
    addGift();
    setTouchMode(TouchMode::Shared);
    return true;
}

void TreatmentRoom::onEnter() {
    PXIAPScene::onEnter();
    observe(notification::kCoinsChanged, [this] { updateMyCoinsLabel(); });
    updateMyCoinsLabel();
}

void TreatmentRoom::onExit() {
    stopObserving(notification::kCoinsChanged);
    PXIAPScene::onExit();
}

void TreatmentRoom::addTopStrip() { belowStrip = addAcrossTop(coinBarLayer, kAwning, 1)->boundingBox().y; }

void TreatmentRoom::uiTopCoinBarInit() {
    // The hall's top bar is not shown here, but the plate still stands on its line.
    const auto* topBar = addSprite(coinBarLayer, kTopBar, {0, belowStrip - plan.coinBarGap},
                                   {.anchor = anchor::kTopLeft, .z = 1, .visible = false});
    coinBar = CoinBar::create(plan.coinBar, handler(this, &TreatmentRoom::topbarByCoinsClickCallback));
    place(coinBarLayer, coinBar, {-10, CoinBar::lineOf(topBar)}, {.anchor = anchor::kLeft, .z = 1});
}

void TreatmentRoom::initMenu() {
    nextButton = MenuItemImage::create({"next1_1.png", "next1_2.png"}, handler(this, &TreatmentRoom::toNext));
    skipButton = MenuItemImage::create({"skip1.png", "skip2.png"}, handler(this, &TreatmentRoom::toSkip));
    for (MenuItem* button : {nextButton, skipButton}) {
        button->setPosition(Vec2{kSizeDevice.width, belowStrip - plan.buttonGap} - button->size().centre());
    }
    nextButton->setVisible(false);
    addMenu(buttonLayer, {nextButton, skipButton}, 7);
}

void TreatmentRoom::bookInit() {
    const Notebook::Layout layout{inNotebookColumn(plan.notebookHome), plan.firstRow, plan.tickPicture};
    notebook = engine::create<Notebook>(layout, handler(this, &TreatmentRoom::bookItemClickCallback),
                                        handler(this, &TreatmentRoom::bookCloseItemCallback));
    for (const auto& tool : tools) {
        notebook->addStep(tool->toolIconName);
    }
    addMenu(notebookLayer, {notebook}, 10);
}

void TreatmentRoom::addGift() {
    giftButton = addMiniGameButton(giftLayer);
    const Vec2 half = giftButton->size().centre();
    const float x = plan.gift == Side::Left ? half.x : kSizeDevice.width - half.x;
    giftButton->parent()->setPosition({x, trayEdge() + half.y});
}

void TreatmentRoom::topbarByCoinsClickCallback(Ref* /*sender*/) { KP_PurchaseCoinsLayer::openFor(this); }

void TreatmentRoom::bookPlayAnimation(int step) {
    if (!std::exchange(tools.at(step)->isToolUsed, true)) {
        notebook->tick(step);
    }
    notebook->wiggle();
    addSparkle(notebookLayer, inNotebookColumn(plan.tickSparkle));
    if (isFinishedBy(step)) {
        offerNext();
    }
}

bool TreatmentRoom::areTicked(int first, int end) const {
    return std::all_of(tools.begin() + first, tools.begin() + end, [](const auto& tool) { return tool->isToolUsed; });
}

void TreatmentRoom::offerNext() {
    skipButton->setVisible(false);
    nextButton->setVisible(true);
    nextButton->setEnabled(true);
}

void TreatmentRoom::closeVisit(Exit exit) {
    audio().playEffect(sound::kMainButton);
    handOverTools();
    congratulate(exit);
}

void TreatmentRoom::handOverTools() const { GameSharedService::getGameInstance()->setToolsArray(tools); }

void TreatmentRoom::congratulate(Exit exit) {
    auto* dialog = KP_Congratulations::create(exit == Exit::Skip);
    dialog->setCongratulationsDelegate(this);
    director().runningScene()->addChild(dialog, kCongratulationsZ);
}

void TreatmentRoom::okCongratulationsAlert() { KP_ToolsResultAlertDialog::showPopupScrollViewWithDelegate(); }

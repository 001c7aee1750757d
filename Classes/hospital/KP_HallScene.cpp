#include "hospital/KP_HallScene.h"

#include "Engine.h"
#include "bridge/ZQAD.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "hospital/CoinBar.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "hospital/KP_StartScene.h"
#include "hospital/Mother.h"
#include "kit_scene/Motions.h"
#include "kit_scene/PXBgLayer.h"
#include "kit_scene/PXUtilities.h"
#include "kit_scene/VXBonusMenuItem.h"
#include "kit_scene/VX_BonusLayer.h"

using namespace engine;

Scene* KP_HallScene::scene() {
    textures().purgeUnused();
    auto* scene = Scene::create();
    auto* hall = scene->addChild(create());
    scene->addChild(hall->backgroundLayer);
    scene->addChild(hall->middleWallLayer, 8);
    scene->addChild(hall->leftWallLayer, 9);
    scene->addChild(hall->rightWallLayer, 9);
    scene->addChild(hall->ceilingLayer, 10);
    scene->addChild(hall->deskLayer, 10);
    scene->addChild(hall->topBarLayer, 11);
    scene->addChild(hall->buttonLayer, 11);
    scene->addChild(hall->dialogLayer, 20);
    return scene;
}

bool KP_HallScene::init() {
    if (!PXIAPScene::init()) {
        return false;
    }
    ZQAD::logFlurryEvent("KP_HallScene");
    if (settings().getInt(setting::kHospitalLevel) == 0) {
        settings().save(setting::kHospitalLevel, 1);
    }
    level = hospital::savedLevel();

    backgroundLayer = PXBgLayer::layerWithFile("dimian.png");
    uiInitSceneBG();
    uiTopCoinBarInit();
    showLocks();
    chooseDoor();
    admitPatient();
    addArrows();
    return true;
}

void KP_HallScene::onEnter() {
    PXIAPScene::onEnter();
    observe(notification::kCoinsChanged, [this] { updateMyCoinsLabel(); });
    updateMyCoinsLabel();
    observe(notification::kBonusButtonRefresh, handler(this, &KP_HallScene::bonusButtonRefresh));
}

void KP_HallScene::onExit() {
    stopObserving(notification::kCoinsChanged);
    stopObserving(notification::kBonusButtonRefresh);
    PXIAPScene::onExit();
}

void KP_HallScene::addBonusButton(Layer* layer) {
    auto* button =
        VXBonusMenuItem::create(PXUtilities::getBonusPath("b1.png"), PXUtilities::getBonusPath("b2.png"),
                                PXUtilities::getBonusPath("b3.png"), handler(this, &KP_HallScene::showBonusLayer));
    place(addMenu(layer, {}, 10), button, button->size().centre());
}

void KP_HallScene::showBonusLayer(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    director().runningScene()->addChild(VX_BonusLayer::create(), 50);
}

// A door that has just been paid for gets the next patient, whatever the draw.
void KP_HallScene::chooseDoor() {
    door = hospital::drawDoor(level);
    auto* shared = GameSharedService::getGameInstance();
    const int justOpened = shared->getNewDoorIndex();
    shared->setNewDoorIndex(0);
    if (justOpened == hospital::kDeliveryDoor || justOpened == hospital::kBabyCareDoor) {
        door = justOpened;
    }
}

void KP_HallScene::admitPatient() {
    constexpr std::array builders{&KP_HallScene::initPeople_1, &KP_HallScene::initPeople_2, &KP_HallScene::initPeople_3,
                                  &KP_HallScene::initPeople_4};
    const int number = randomBetween(1, hospital::kPatientCount);
    GameSharedService::getGameInstance()->setPeopleIndex(number);
    std::invoke(builders.at(number - 1), this);
    peopleEnterScene();
}

void KP_HallScene::peopleEnterSceneEndCallback() {
    initWord();
    doorway(door).glow->setVisible(true);
}

void KP_HallScene::wordActionCallback() {
    bubble->run(forever(scaleTo(0.5F, 0.9F), scaleTo(0.5F, 1)));
    goInButton->setVisible(true);
    backButton->setVisible(true);
    goInArrow->setVisible(true);
    updateLevelUpArrow();
    schedule(&KP_HallScene::wordZuiAction, static_cast<float>(randomBetween(3, 6)));
}

void KP_HallScene::topbarRightBottonClickCallback(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    for (MenuItem* button : {goInButton, backButton, coinBar->plusButton(), levelUpButton}) {
        button->setEnabled(false);
    }
    goInArrow->setVisible(false);
    levelUpArrow->setVisible(false);
    // Only this scene goes deaf: a pop-up on the overlay outlives it, and must keep its buttons.
    parent()->removeAllListeners();

    openChosenDoor();
    removeBubble();
    patient->stopTalking();
    peopleInDoorScene();
}

void KP_HallScene::peopleInDoorSceneEndCallback() {
    director().replaceScene(KP_SelectLevelTipLayer::scene(door), kSceneFade);
}

void KP_HallScene::topbarLeftBottonClickCallback(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    director().replaceScene(KP_StartScene::scene(), kSceneFade);
}

void KP_HallScene::upLevelSuccess() {
    level = hospital::savedLevel();
    updateMyCoinsLabel();
    showLevel();
    showLocks();
    GameSharedService::getGameInstance()->setNewDoorIndex(level);
    director().replaceScene(scene());
}

/*
 * Runs one visit to the hall as a chain of callbacks. init() builds the room and the top bar,
 * picks a door and a patient, and sends her to the desk; her arrival starts her speech and lights
 * the door, and the end of the speech brings out the buttons. Go-in opens the door and walks her
 * off, and only then is the scene replaced. A bought level ends the visit early: upLevelSuccess()
 * leaves the new door's number in GameSharedService, where the next hall's chooseDoor() picks it
 * up. The pictures stand on layers that scene() hangs beside this one.
 */
#include "hospital/KP_HallScene.h"

#include "Engine.h"
#include "bridge/ZQAD.h"
#include "core/Coins.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "core/GameSharedService.h"
#include "hospital/CoinBar.h"
#include "hospital/KP_SelectLevelTipLayer.h"
#include "hospital/KP_StartScene.h"
#include "hospital/LevelBar.h"
#include "hospital/TopStrip.h"
#include "kit_scene/Motions.h"
#include "kit_scene/PXBgLayer.h"
#include "kit_scene/PXUtilities.h"
#include "kit_scene/VXBonusMenuItem.h"
#include "kit_scene/VX_BonusLayer.h"

using namespace engine;

namespace {

struct Lamp {
    const char* picture;
    Vec2 hook;
};

constexpr std::array<Lamp, 4> kLamps{{
    {"guang1.png", {420, 28}},
    {"guang1.png", {226, 24}},
    {"guang2.png", {140, 60}},
    {"guang2.png", {586, 50}},
}};

constexpr const char* kPlant = "hua.png";
constexpr float kMiddleWallDepth = 582; // From the top of the screen down to its skirting board.

constexpr float kPlateScale = 0.8F;
constexpr float kPlateOverlap = 8; // How far each plate's clear margin reaches past the middle of the window.

} // namespace

Scene* KP_HallScene::scene() {
    textures().purgeUnused();
    auto* scene = Scene::create();
    auto* hall = scene->addChild(create());
    scene->addChild(hall->backgroundLayer);
    // The patient stands on the desk layer, so at 10 she passes in front of the walls and their
    // doors.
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
    // savedLevel() would read a 0 as 1 anyway; this puts the 1 into the settings as well.
    if (settings().getInt(setting::kHospitalLevel) == 0) {
        settings().save(setting::kHospitalLevel, 1);
    }
    level = hospital::savedLevel();

    backgroundLayer = PXBgLayer::layerWithFile("dimian.png");
    // The order matters from here on. showLocks() needs the doors that uiInitSceneBG() builds,
    // admitPatient() needs the door from chooseDoor(), and addArrows() takes its places from the
    // buttons of uiTopCoinBarInit().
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
    // Changes made while the hall was not observing have gone by unheard, so each entry reads the
    // balance again.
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
    // Read once and set back to 0, so a purchase steers one hall only. A 0 fails the test below
    // and leaves the draw as it is.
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
    // Builds `patient`, which peopleEnterScene() then uses unchecked.
    std::invoke(builders.at(number - 1), this);
    peopleEnterScene();
}

void KP_HallScene::peopleEnterSceneEndCallback() {
    initWord();
    doorway(door).light();
}

void KP_HallScene::wordActionCallback() {
    patient->pulseBubble();
    // Built hidden and shown only now, so she cannot be sent in while she is still walking up or
    // speaking.
    goInButton->setVisible(true);
    backButton->setVisible(true);
    goInArrow->setVisible(true);
    updateLevelUpArrow();
    // The interval is drawn once for the visit, not anew for each burst.
    schedule(&KP_HallScene::wordZuiAction, static_cast<float>(randomBetween(3, 6)));
}

void KP_HallScene::topbarRightBottonClickCallback(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // A second press must not start another walk, nor a purchase interrupt this one.
    for (MenuItem* button : {goInButton, backButton, coinBar->plusButton(), levelBar->levelUpButton()}) {
        button->setEnabled(false);
    }
    goInArrow->setVisible(false);
    levelUpArrow->setVisible(false);
    // Only this scene goes deaf: a pop-up on the overlay outlives it, and must keep its buttons.
    parent()->removeAllListeners();

    doorway(door).open();
    patient->fallSilent();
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
    // Read back rather than counted up, so the new level must be saved before this is called.
    level = hospital::savedLevel();
    updateMyCoinsLabel();
    levelBar->show(level);
    showLocks();
    // Has to come before scene(), which builds the next hall and runs its chooseDoor() at once.
    // After a step from level 1 to 2, the next patient asks for door 2.
    GameSharedService::getGameInstance()->setNewDoorIndex(level);
    director().replaceScene(scene());
}

void KP_HallScene::buildPatient(int number) { patient.emplace(number, door, deskLayer); }

void KP_HallScene::peopleEnterScene() { patient->walkIn(handler(this, &KP_HallScene::peopleEnterSceneEndCallback)); }

void KP_HallScene::peopleInDoorScene() { patient->walkOut(handler(this, &KP_HallScene::peopleInDoorSceneEndCallback)); }

void KP_HallScene::initWord() { patient->speak(handler(this, &KP_HallScene::wordActionCallback)); }

void KP_HallScene::wordZuiAction(float /*seconds*/) { patient->talk(); }

void KP_HallScene::uiInitSceneBG() {
    addCeiling();
    addWallsAndDoors();
    addDesk();
}

void KP_HallScene::addCeiling() {
    auto* ceiling = addAcrossTop(ceilingLayer, "ding.png");
    // The lamps hang over the least screen's width, in the middle of a wider one.
    const Vec2 middle{(ceiling->width() - kBaseDesignSize.width) / 2, 0};
    // Under a ceiling 200 wider than the base width, `middle` is 100 across, and the first lamp
    // hangs at 520 instead of 420.
    for (const Lamp& lamp : kLamps) {
        addSprite(ceiling, lamp.picture, middle + lamp.hook, {.anchor = anchor::kTop});
    }
}

void KP_HallScene::addWallsAndDoors() {
    const auto [width, height] = kSizeDevice;
    auto* left = addSprite(leftWallLayer, "zuoqiang.png", {0, height + 2}, {.anchor = anchor::kTopLeft});
    auto* right = addSprite(rightWallLayer, "youqiang.png", {width, height + 2}, {.anchor = anchor::kTopRight});
    auto* middle = addSprite(middleWallLayer, "zhongqiang.png", {width / 2, height - kMiddleWallDepth},
                             {.anchor = anchor::kBottom});

    // The side doors stand a little outwards of their walls' middles, to leave the corners to the plants.
    const auto outwards = [](int number) { return 0.1F * HallDoor::width(number); };
    // A left door 200 wide stands 20 left of its wall's middle; the right one moves the other way.
    doorway(hospital::kCheckUpDoor) =
        HallDoor(hospital::kCheckUpDoor, left, {left->width() / 2 - outwards(hospital::kCheckUpDoor), 8});
    doorway(hospital::kBabyCareDoor) =
        HallDoor(hospital::kBabyCareDoor, right, {right->width() / 2 + outwards(hospital::kBabyCareDoor), 8});
    doorway(hospital::kDeliveryDoor) = HallDoor(hospital::kDeliveryDoor, middle, {middle->width() / 2, -4});

    addSprite(left, kPlant, {left->width() - 8, 56}, {.anchor = anchor::kBottom, .z = 2});
    addSprite(right, kPlant, {8, 56}, {.anchor = anchor::kBottom, .z = 2});
}

void KP_HallScene::addDesk() {
    auto* desk = addSprite(deskLayer, "qiantai.png", kSizeDevice.at(0.5F, 0), {.anchor = anchor::kBottom, .z = 10});
    cutAcross(desk, windowSize().width);
    addSprite(deskLayer, kPlant, {0.6F * pictureSize(kPlant).width, 0.4F * desk->height()},
              {.anchor = anchor::kBottom});
}

void KP_HallScene::showLocks() {
    // Door 1 is left out, as every level opens it. At level 2, door 2 is open and door 3 stays
    // locked.
    for (const int number : {hospital::kDeliveryDoor, hospital::kBabyCareDoor}) {
        doorway(number).setLocked(level < number);
    }
}

void KP_HallScene::uiTopCoinBarInit() {
    addAcrossTop(topBarLayer, kAwning, 1)->setVisible(false);
    const float line = CoinBar::lineOf(addAcrossTop(topBarLayer, kTopBar, 1));

    const ButtonPictures onward{"next1.png", "next2.png"};
    const float inset = 0.45F * pictureSize("next1.png").width;
    goInButton = addButton(buttonLayer, onward, handler(this, &KP_HallScene::topbarRightBottonClickCallback),
                           {kSizeDevice.width - inset, line}, {.z = 1, .visible = false});
    backButton = addButton(topBarLayer, onward, handler(this, &KP_HallScene::topbarLeftBottonClickCallback),
                           {inset, line}, {.z = 1, .visible = false});
    // Both buttons share the onward pictures; mirrored, they point back.
    backButton->setScaleX(-1);

    coinBar = CoinBar::create(CoinBar::kCounting, handler(this, &KP_HallScene::topbarByCoinsClickCallback));
    // In a window 960 wide this plate ends at 488 and the level plate starts at 472, so the two
    // overlap by 16.
    place(topBarLayer, coinBar, {windowSize().width / 2 + kPlateOverlap, line},
          {.anchor = anchor::kRight, .z = 1, .scale = kPlateScale});
    levelBar = LevelBar::create(level, handler(this, &KP_HallScene::topbarUpLevelClickCallback));
    place(topBarLayer, levelBar, {windowSize().width / 2 - kPlateOverlap, line},
          {.anchor = anchor::kLeft, .z = 1, .scale = kPlateScale});
}

void KP_HallScene::addArrows() {
    // The arrows hang by their tops. For a button 100 high at y = 900 they move between 820 and
    // 860, one round a second with the two rests.
    const float low = goInButton->y() - 0.8F * goInButton->height();
    const float high = goInButton->y() - 0.4F * goInButton->height();
    const auto addArrow = [&](float x) {
        auto* arrow = addSprite(topBarLayer, "ts_tishijiantou.png", {x, low},
                                {.anchor = anchor::kTop, .z = 10, .visible = false});
        arrow->run(forever(moveTo(0.3F, {x, high}), wait(0.2F), moveTo(0.3F, {x, low}), wait(0.2F)));
        return arrow;
    };
    goInArrow = addArrow(goInButton->x());
    const MenuItem* levelUp = levelBar->levelUpButton();
    // The button belongs to the level bar, so its position goes through world coordinates to reach
    // the arrow's layer.
    levelUpArrow = addArrow(topBarLayer->toLocal(levelUp->toWorld({})).x + levelUp->width() / 2);
}

void KP_HallScene::updateLevelUpArrow() {
    const std::optional<int> price = hospital::levelUpPrice(hospital::savedLevel());
    // Shown when the balance just meets the price: at level 1, 60 coins show it and 59 do not. The
    // top level has no price, which hides it.
    levelUpArrow->setVisible(price && *price <= coins::balance());
}

// Uses `coinBar` and `levelUpArrow` unchecked, so it must not run before init() has built both.
void KP_HallScene::updateMyCoinsLabel(Ref* /*sender*/) {
    coinBar->refresh();
    updateLevelUpArrow();
}

void KP_HallScene::topbarByCoinsClickCallback(Ref* /*sender*/) { KP_PurchaseCoinsLayer::openFor(this); }

void KP_HallScene::topbarUpLevelClickCallback(Ref* /*sender*/) {
    // At the top level a press does nothing, not even a sound.
    if (level >= hospital::kTopLevel) {
        return;
    }
    updateMyCoinsLabel();
    audio().playEffect(sound::kMainButton);
    dialogLayer->addChild(KP_LevelUpDialog::create())->setLevelUpDialogDelegate(this);
}

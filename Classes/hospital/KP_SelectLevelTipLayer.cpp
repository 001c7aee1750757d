/*
 * Introduces the room behind a door and then leads on to it or back to the hall. scene() stacks
 * the background, this layer and its two button layers, so the buttons stay above the pictures.
 * The start button leads through a short delay to goStart, which builds the room with a function
 * from the shared rooms table. setRooms has to fill that table before a start can succeed.
 */
#include "hospital/KP_SelectLevelTipLayer.h"

#include "Engine.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "hospital/HospitalRules.h"
#include "hospital/KP_HallScene.h"
#include "hospital/TopStrip.h"
#include "kit_scene/PXBgLayer.h"

#include <array>

using namespace engine;

namespace {

/// Behind doors 1, 2 and 3.
std::array<KP_SelectLevelTipLayer::RoomScene, 3> rooms{};

} // namespace

Scene* KP_SelectLevelTipLayer::scene(int door) {
    auto* scene = Scene::create();
    scene->addChild(PXBgLayer::layerWithFile("bg.png"));
    auto* introduction = scene->addChild(create(door), 1);
    scene->addChild(introduction->backLayer, 2);
    scene->addChild(introduction->startLayer, 2);
    return scene;
}

bool KP_SelectLevelTipLayer::init() {
    if (!PXIAPScene::init()) {
        return false;
    }
    addSprite(this, format("s%d.png", door), kSizeDevice.centre());

    addAcrossTop(this, kTopBar, 1);
    addSprite(this, format("s%dz.png", door), kSizeDevice.at(0.5F, 1), {.anchor = anchor::kTop, .z = 2});

    startButton = addButton(startLayer, {"next1.png", "next2.png"}, handler(this, &KP_SelectLevelTipLayer::clickStart),
                            kSizeDevice.at(1, 1), {.anchor = anchor::kTopRight});
    addButton(backLayer, {"back1.png", "back2.png"}, handler(this, &KP_SelectLevelTipLayer::goBack),
              kSizeDevice.at(0, 1), {.anchor = anchor::kTopLeft});
    return true;
}

void KP_SelectLevelTipLayer::clickStart(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // Disabled at once, so that more taps during the 0.6 seconds don't schedule another start.
    startButton->setEnabled(false);
    scheduleOnce(&KP_SelectLevelTipLayer::goStart, 0.6F);
}

void KP_SelectLevelTipLayer::setRooms(RoomScene checkUp, RoomScene delivery, RoomScene babyCare) {
    // The order has to follow the door numbers, because goStart finds a room by its position.
    rooms = {checkUp, delivery, babyCare};
}

void KP_SelectLevelTipLayer::goStart(float /*seconds*/) {
    if (door < hospital::kCheckUpDoor || door > hospital::kBabyCareDoor) {
        return;
    }
    // Door 2 gives index 2 - 1 = 1, the delivery room. An entry that was never set is null and is
    // reported instead of called.
    if (const RoomScene room = rooms.at(door - hospital::kCheckUpDoor)) {
        director().replaceScene(room());
    } else {
        reportProblem(format("No room is behind door %d", door));
    }
}

void KP_SelectLevelTipLayer::goBack(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    director().replaceScene(KP_HallScene::scene());
}

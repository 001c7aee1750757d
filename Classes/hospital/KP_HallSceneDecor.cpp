#include "hospital/KP_HallScene.h"

#include "Engine.h"
#include "core/DesignSize.h"
#include "hospital/TopStrip.h"

using namespace engine;

namespace {

struct DoorPictures {
    const char* shut;
    const char* open;
};

/// Left, middle and right.
constexpr std::array<DoorPictures, hospital::kTopLevel> kDoorPictures{{
    {"zuomen1.png", "zuomen2.png"},
    {"zhongmen1.png", "zhongmen2.png"},
    {"youmen1.png", "youmen2.png"},
}};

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
constexpr Color kLockedSign{100, 100, 100};

} // namespace

void KP_HallScene::uiInitSceneBG() {
    addCeiling();
    addWallsAndDoors();
    addDesk();
}

void KP_HallScene::addCeiling() {
    auto* ceiling = addAcrossTop(ceilingLayer, "ding.png");
    // The lamps hang over the least screen's width, in the middle of a wider one.
    const Vec2 middle{(ceiling->width() - kBaseDesignSize.width) / 2, 0};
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
    const auto outwards = [](int number) { return 0.1F * pictureSize(kDoorPictures.at(number - 1).shut).width; };
    addDoorway(hospital::kCheckUpDoor, left, {left->width() / 2 - outwards(hospital::kCheckUpDoor), 8});
    addDoorway(hospital::kBabyCareDoor, right, {right->width() / 2 + outwards(hospital::kBabyCareDoor), 8});
    addDoorway(hospital::kDeliveryDoor, middle, {middle->width() / 2, -4});

    addSprite(left, kPlant, {left->width() - 8, 56}, {.anchor = anchor::kBottom, .z = 2});
    addSprite(right, kPlant, {8, 56}, {.anchor = anchor::kBottom, .z = 2});
}

void KP_HallScene::addDoorway(int number, Node* wall, Vec2 foot) {
    Doorway& way = doorway(number);
    way.door = addSprite(wall, kDoorPictures.at(number - 1).shut, foot, {.anchor = anchor::kBottom});
    way.glow = addSprite(way.door, format("men%d.png", number), way.door->size().centre(), {.visible = false});
    way.glow->run(forever(fadeOut(0.3F), fadeIn(0.3F)));
    way.sign =
        addSprite(wall, format("logo%d.png", number), foot + Vec2{0, way.door->height()}, {.anchor = anchor::kBottom});
    if (number == hospital::kDeliveryDoor) {
        // High on the door, a handle's length above the head of a mother on a short screen, or hidden behind it.
        way.handles = addSprite(way.door, "menba.png", {way.door->width() / 2, way.door->height() - 200});
    }
    if (number != hospital::kCheckUpDoor) {
        way.lock = addSprite(way.door, format("LV%d.png", number));
        way.lock->setPosition({way.door->width() / 2, way.door->height() - way.lock->height()});
    }
}

void KP_HallScene::addDesk() {
    auto* desk = addSprite(deskLayer, "qiantai.png", kSizeDevice.at(0.5F, 0), {.anchor = anchor::kBottom, .z = 10});
    cutAcross(desk, windowSize().width);
    addSprite(deskLayer, kPlant, {0.6F * pictureSize(kPlant).width, 0.4F * desk->height()},
              {.anchor = anchor::kBottom});
}

void KP_HallScene::showLocks() {
    for (const int number : {hospital::kDeliveryDoor, hospital::kBabyCareDoor}) {
        const bool locked = level < number;
        doorway(number).lock->setVisible(locked);
        doorway(number).sign->setColor(locked ? kLockedSign : kWhite);
    }
}

void KP_HallScene::openChosenDoor() {
    doorway(door).glow->setVisible(false);
    doorway(door).door->setFrame(kDoorPictures.at(door - 1).open);
    if (doorway(door).handles != nullptr) {
        doorway(door).handles->setVisible(false); // The open door has swung away with them.
    }
}

#include "hospital/HallDoor.h"

#include "Engine.h"
#include "hospital/HospitalRules.h"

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

constexpr Color kLockedSign{100, 100, 100};

} // namespace

HallDoor::HallDoor(int number, Node* wall, Vec2 foot)
    : number(number), door(addSprite(wall, kDoorPictures.at(number - 1).shut, foot, {.anchor = anchor::kBottom})) {
    glow = addSprite(door, format("men%d.png", number), door->size().centre(), {.visible = false});
    glow->run(forever(fadeOut(0.3F), fadeIn(0.3F)));
    sign = addSprite(wall, format("logo%d.png", number), foot + Vec2{0, door->height()}, {.anchor = anchor::kBottom});
    if (number == hospital::kDeliveryDoor) {
        // High on the door, a handle's length above the head of a mother on a short screen, or hidden behind it.
        handles = addSprite(door, "menba.png", {door->width() / 2, door->height() - 200});
    }
    if (number != hospital::kCheckUpDoor) {
        lock = addSprite(door, format("LV%d.png", number));
        lock->setPosition({door->width() / 2, door->height() - lock->height()});
    }
}

float HallDoor::width(int number) { return pictureSize(kDoorPictures.at(number - 1).shut).width; }

void HallDoor::setLocked(bool locked) {
    if (lock) {
        lock->setVisible(locked);
    }
    sign->setColor(locked ? kLockedSign : kWhite);
}

void HallDoor::light() { glow->setVisible(true); }

void HallDoor::open() {
    glow->setVisible(false);
    door->setFrame(kDoorPictures.at(number - 1).open);
    if (handles != nullptr) {
        handles->setVisible(false); // The open door has swung away with them.
    }
}

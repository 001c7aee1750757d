/*
 * Moves the blood stand through its stages, called in the order rise, showArrow, fillTube and
 * remove, with a callback at the end of the two movements. The arrow, the tube and the machine are
 * children of the stand, and move and vanish with it.
 */
#include "rooms/check_up/BloodStand.h"

#include "core/DesignSize.h"
#include "rooms/RoomEffects.h"

using namespace engine;

namespace {

constexpr Vec2 kTubeMouth{142, 88};

Vec2 belowTheScreen(float x, const Node* node) { return {x, -node->height()}; }

} // namespace

void BloodStand::rise(Node* layer, const std::function<void()>& isUp) {
    stand = addSprite(layer, "yanxue1.png", {}, {.anchor = anchor::kBottom, .z = 180});
    stand->setPosition(belowTheScreen(kSizeDevice.width / 2, stand));
    stand->run(moveTo(0.3F, {stand->x(), 0}), isUp);
}

Vec2 BloodStand::tubeMouthIn(const Node* space) const { return space->toLocal(stand->toWorld(kTubeMouth)); }

void BloodStand::showArrow() { arrow = addBlinker(stand, "ui_jt.png", {100, 176}, anchor::kBottomLeft); }

void BloodStand::fillTube(const std::function<void()>& machineIsThere) {
    dismiss(arrow);
    addSprite(stand, "yanxue2.png", kTubeMouth, {.scale = 0.1F})->run(scaleTo(0.5F, 1));
    microscope = addSprite(stand, "yanxueji2.png", {}, {.anchor = anchor::kBottomRight, .z = 10});
    microscope->setPosition(belowTheScreen(1.5F * stand->width(), microscope));
    // The 0.6 seconds let the tube finish its 0.5 seconds of growth before the machine slides in.
    microscope->run(wait(0.6F), moveTo(0.3F, {1.3F * stand->width(), -40}), machineIsThere);
}

void BloodStand::remove() {
    // Their nodes go with the stand, so only the pointers need clearing.
    microscope = nullptr;
    arrow = nullptr;
    dismiss(stand);
}

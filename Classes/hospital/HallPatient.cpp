/*
 * Moves one Mother figure through a visit and hangs a speech bubble on her. Each walk, and the
 * growth of the bubble, reports its end through a function that the caller passes in, which is how
 * a visit is strung together. `bubble` is set only from speak() to fallSilent(), and pulseBubble()
 * uses it unchecked, so it has to be called in between.
 */
#include "hospital/HallPatient.h"

#include "Engine.h"
#include "core/DesignSize.h"
#include "hospital/HospitalRules.h"
#include "hospital/Mother.h"

using namespace engine;

namespace {

constexpr std::array<Mother::Face, hospital::kPatientCount> kFaces{{
    {{70, 183}, {154, 183}, {66, 216}, {157, 216}, {92, 278}, Vec2{63, 196}},
    {{71, 202}, {159, 200}, {77, 217}, {158, 217}, {109, 282}, std::nullopt},
    {{77, 181}, {155, 181}, {72, 217}, {155, 217}, {112, 282}, std::nullopt},
    {{73, 199}, {144, 199}, {76, 217}, {162, 217}, {118, 282}, Vec2{107, 223}},
}};

/// Four small dips, like steps.
Action* walkTo(const Node* patient, float x) { return jumpTo(2, {x, 0.4F * patient->height()}, -10, 4); }

/// For the baby-care room she comes with her baby in her arms.
std::string figureOf(int number, int door) {
    return format(door == hospital::kBabyCareDoor ? "nv%d_dating1.png" : "nv%d_dating.png", number);
}

} // namespace

HallPatient::HallPatient(int number, int door, Node* deskLayer)
    : door(door), figure(engine::create<Mother>(number, figureOf(number, door), kFaces.at(number - 1))) {
    // She starts just out of sight: a figure 200 wide has its foot at x = -100 and covers -200 to
    // 0.
    place(deskLayer, figure, figure->size().at(-0.5F, 0.4F), {.anchor = anchor::kBottom, .z = 2});
    figure->addHairOrnament();
    figure->blink();
}

void HallPatient::walkIn(std::function<void()> arrived) {
    figure->run(walkTo(figure, kSizeDevice.width / 2), std::move(arrived));
}

void HallPatient::walkOut(std::function<void()> gone) {
    // Half a width past the edge, so that `gone` comes once she has left the window.
    figure->run(walkTo(figure, windowSize().width + figure->width() / 2), std::move(gone));
}

void HallPatient::speak(std::function<void()> spoken) {
    removeBubble();
    bubble = addSprite(figure, format("qipao%d.png", door), {200, 320},
                       {.anchor = Vec2{0.239F, 0.12F}, .z = 100, .scale = 0.2F, .opacity = 0});
    // Unseen for 0.2 seconds, then 0.3 to grow: `spoken` comes after half a second.
    bubble->run(wait(0.2F), together(fadeIn(0.3F), scaleTo(0.3F, 1)), std::move(spoken));
    talk();
}

void HallPatient::pulseBubble() { bubble->run(forever(scaleTo(0.5F, 0.9F), scaleTo(0.5F, 1))); }

void HallPatient::talk() { figure->talk(); }

void HallPatient::fallSilent() {
    removeBubble();
    figure->stopTalking();
}

void HallPatient::removeBubble() {
    if (bubble) {
        bubble->removeFromParent();
        bubble = nullptr;
    }
}

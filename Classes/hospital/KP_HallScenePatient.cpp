/*
 * Builds the hall's patient, walks her in and out, and makes her speak. buildPatient has to run
 * first, because the walks and the bubble all use the node it stores. Each walk ends in a
 * callback, where the hall takes over again. The bubble is a child of the patient, so it moves
 * with her.
 */
#include "hospital/KP_HallScene.h"

#include "Engine.h"
#include "core/DesignSize.h"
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

} // namespace

void KP_HallScene::buildPatient(int number) {
    // For the baby-care room she comes with her baby in her arms.
    const std::string figure = format(door == hospital::kBabyCareDoor ? "nv%d_dating1.png" : "nv%d_dating.png", number);
    // number starts at 1; at() throws for a patient without a row in kFaces.
    patient = engine::create<Mother>(number, figure, kFaces.at(number - 1));
    // She starts just beyond the left edge: a figure 200 wide is centred at x = -100. The height
    // of 0.4 matches walkTo, so the first jump doesn't shift her up or down.
    place(deskLayer, patient, patient->size().at(-0.5F, 0.4F), {.anchor = anchor::kBottom, .z = 2});
    patient->addHairOrnament();
    patient->blink();
}

void KP_HallScene::peopleEnterScene() {
    patient->run(walkTo(patient, kSizeDevice.width / 2), handler(this, &KP_HallScene::peopleEnterSceneEndCallback));
}

void KP_HallScene::peopleInDoorScene() {
    patient->run(walkTo(patient, windowSize().width + patient->width() / 2),
                 handler(this, &KP_HallScene::peopleInDoorSceneEndCallback));
}

void KP_HallScene::initWord() {
    // Clears an earlier bubble, so repeated calls don't stack them.
    removeBubble();
    bubble = addSprite(patient, format("qipao%d.png", door), {200, 320},
                       {.anchor = Vec2{0.239F, 0.12F}, .z = 100, .scale = 0.2F, .opacity = 0});
    bubble->run(wait(0.2F), together(fadeIn(0.3F), scaleTo(0.3F, 1)), handler(this, &KP_HallScene::wordActionCallback));
    wordZuiAction();
}

void KP_HallScene::removeBubble() {
    if (bubble) {
        bubble->removeFromParent();
        bubble = nullptr;
    }
}

void KP_HallScene::wordZuiAction(float /*seconds*/) { patient->talk(); }

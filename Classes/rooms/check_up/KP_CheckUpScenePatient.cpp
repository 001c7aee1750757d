// The patient and her expressions.
#include "rooms/check_up/KP_CheckUpScene.h"

using namespace engine;

void KP_CheckUpScene::initPeople() {
    // patientIndex counts from 1 and the table from 0, so patient 1 takes entry 0; at() throws for
    // anything outside 1 to 4.
    constexpr std::array kPatients{&KP_CheckUpScene::initPeople_1, &KP_CheckUpScene::initPeople_2,
                                   &KP_CheckUpScene::initPeople_3, &KP_CheckUpScene::initPeople_4};
    (this->*kPatients.at(patientIndex - 1))();
}

/// A patient who is already seated only relaxes her face.
void KP_CheckUpScene::seatPatient(int index, const char* clothes) {
    if (patient) {
        patient->relax();
        return;
    }
    patient = engine::create<SeatedMother>(index);
    patient->addHairOrnament();
    addSprite(patient, patient->pictureOf(clothes), {}, {.anchor = anchor::kBottomLeft, .z = 3});
}

void KP_CheckUpScene::playZhayanAction() { patient->blink(); }

void KP_CheckUpScene::playSmileAction() {
    pullFace("zui3", 0.5F);
    patient->raiseOneBrow();
}

void KP_CheckUpScene::playTongkuAction() {
    pullFace("zui2", 1);
    patient->wince();
}

void KP_CheckUpScene::pullFace(const char* mouth, float seconds) {
    patient->mouth()->setFrame(patient->pictureOf(mouth));
    // A smile lasts 0.5 seconds and a wince 1, then stopBodyAllAction ends either.
    patient->mouth()->run(wait(seconds), [this] { stopBodyAllAction(); });
}

void KP_CheckUpScene::stopBodyAllAction() {
    patient->holdFaceStill();
    // The patient is already seated here, so this adds no second one: it only reaches relax()
    // through the early return in seatPatient.
    initPeople();
}

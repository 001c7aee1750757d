/*
 * Shows the gel as four pictures on one spot, all laid transparent at the start and then faded one
 * into the next. The order of calls is squeezeOnto, showRubbing, rub, settle, wipeAway.
 */
#include "rooms/check_up/GelOnBelly.h"

#include "rooms/RoomEffects.h"

#include <span>

using namespace engine;

namespace {

constexpr Vec2 kGelSpot{264, 250}; // On the patient.

} // namespace

void GelOnBelly::squeezeOnto(Node* patient) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        stages[stage] = addSprite(patient, format("yaogao%zu.png", stage + 1), kGelSpot, {.z = 2, .opacity = 0});
    }
    stages.front()->run(fadeIn(0.5F));
}

void GelOnBelly::showRubbing(Node* patient) {
    hand = addSprite(patient, "shou_1.png", {}, {.z = 12});
    const Vec2 reach = hand->size().at(0.5F, 0);
    hand->setPosition(kGelSpot - reach);
    hand->run(forever(moveTo(0.3F, kGelSpot + reach), moveTo(0.3F, kGelSpot - reach)));
}

void GelOnBelly::rub(const std::function<void()>& spread) {
    // Without the hand wantsRubbing is false, so further moves do not start a second rub.
    dismiss(hand);
    // The first smear is full at 0.7 seconds, the wider one at 1.2 and the film at 1.8; `spread`
    // follows at 2.3, when the other three have faded out.
    const auto [blob, smear, widerSmear, film] = stages;
    blob->run(fadeOut(0.5F));
    smear->run(wait(0.2F), fadeIn(0.5F), fadeOut(0.5F));
    widerSmear->run(wait(0.7F), fadeIn(0.5F), fadeOut(0.5F));
    film->run(wait(1.3F), fadeIn(0.5F), wait(0.5F), spread);
}

void GelOnBelly::settle() {
    for (Sprite*& stage : std::span(stages).first(stages.size() - 1)) {
        dismiss(stage);
    }
}

void GelOnBelly::wipeAway() { dismiss(stages.back()); }

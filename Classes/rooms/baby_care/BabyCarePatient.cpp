#include "rooms/baby_care/BabyCarePatient.h"

#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"
#include "rooms/WardRoom.h"

#include <algorithm>

using namespace engine;
using namespace baby_care;

namespace {

constexpr std::array kNostrils{0.45F, 0.51F}; // In fractions of the body's width.
constexpr int kSnotOpacity = 204;

bool areGone(const BabyCarePatient::Pair& complaints) {
    return std::ranges::all_of(complaints, [](const KP_Element* complaint) { return complaint->opacity() == 0; });
}

Action* sniffle() {
    const float rest = 2.8F + static_cast<float>(randomBelow(3));
    return sequence(scaleTo(0.8F, 1, 1.1F), wait(0.8F), scaleTo(0.4F, 1, 0.8F), wait(rest));
}

} // namespace

void BabyCarePatient::initBody(Node* layer, float ceiling) {
    baby =
        place(layer, engine::create<Baby>(patient), kSizeDevice.at(0.5F, 0.12F), {.anchor = anchor::kBottom, .z = 1});
    // On the shortest screens she sits lower, so that the coin bar's plus does not stand on her hair.
    baby->setPosition({baby->position().x, std::min(baby->position().y, ceiling - baby->boundingBox().height)});
}

void BabyCarePatient::initIll() {
    rashPair = baby->addRashes(2, tag::kFirstRash);
    for (int i = 0; i < 2; ++i) {
        snotPair[i] = place(baby, KP_Element::create(format("biti%d.png", i + 1)),
                            baby->size().at(kNostrils[i], faceSpec().nostrils),
                            {.anchor = anchor::kTopLeft, .z = 4, .opacity = kSnotOpacity});

        Sprite* eye = baby->eyes()[i];
        gunkPair[i] = place(eye, KP_Element::create("yangong.png"), eye->size().centre(), {.z = 1});
        gunkPair[i]->setTag(tag::kFirstGunk + i);
    }
}

void BabyCarePatient::playBitiAnimation() {
    for (KP_Element* snot : snotPair) {
        snot->stopAllActions();
    }
    snotPair[0]->run(sniffle(), [this] { playBitiAnimation(); });
    snotPair[1]->run(sniffle());
}

bool BabyCarePatient::isCured(baby_care::Step step) const {
    switch (step) {
    case kEyeDrops:
        return areGone(gunkPair);
    case kTissues:
        return areGone(snotPair);
    case kPowder:
        return areGone(rashPair);
    default:
        return true;
    }
}

void BabyCarePatient::showThermometerPrompt() {
    if (forehead) {
        return;
    }
    // Reckoned from the body's place on the screen but used in its own space, so it shifts a little between screens.
    const Vec2 offset = PXUtilities::isIpadShow() ? Vec2{-0.47, 450.0 / 671} : Vec2{-0.3, 470.0 / 671};
    forehead = WardRoom::addPrompt(baby, WardRoom::kRing, baby->position() + baby->size().at(offset.x, offset.y), 180);
}

void BabyCarePatient::changeThermometerPrompt() { dismiss(forehead); }

void BabyCarePatient::showPrompt() {
    // A cured rash gets none: there is nothing left for it to point at.
    for (int i = 0; i < 2; ++i) {
        if (rashPair[i]->getShow() && !rashMarkers[i]) {
            rashMarkers[i] = WardRoom::addPrompt(baby, WardRoom::kRing, rashPair[i]->position(), 0);
        }
    }
}

void BabyCarePatient::changePrompt(int rash) {
    for (int i = 0; i < 2; ++i) {
        if (rash == 0 || rash == i + 1) {
            dismiss(rashMarkers[i]);
        }
    }
}

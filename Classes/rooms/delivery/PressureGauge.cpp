/*
 * Hangs a progress bar on the meter and drives it by one scheduled method. That method adds a
 * percent per call up to 80, then slows itself to half-second calls that set a random height of 80
 * or a little more.
 */
#include "rooms/delivery/PressureGauge.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr float kRestingPressure = 80;

} // namespace

PressureGauge* PressureGauge::addTo(Node* meter) {
    auto* gauge = place(meter, engine::create<PressureGauge>(SpriteFrame("xueyayi2.png")),
                        meter->size().at(0.6887F, 0.3292F), {.anchor = anchor::kBottom, .z = 12});
    gauge->scheduleUpdatePercent();
    return gauge;
}

void PressureGauge::scheduleUpdatePercent(float /*seconds*/) {
    schedule(&PressureGauge::updateBloodPressurePercent, 0.01F);
}

void PressureGauge::updateBloodPressurePercent(float /*seconds*/) {
    if (percentage() < kRestingPressure) {
        setPercentage(percentage() + 1);
    } else {
        setPercentage(kRestingPressure + static_cast<float>(randomBelow(10)));
        schedule(&PressureGauge::updateBloodPressurePercent, 0.5F);
    }
}

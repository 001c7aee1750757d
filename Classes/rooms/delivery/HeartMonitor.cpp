/*
 * Slides the monitor in, loops its trace from two pictures in turn, and repeats the beep on a
 * timer. The scene moves the monitor off the window without removing it, so silence has to be
 * called as well.
 */
#include "rooms/delivery/HeartMonitor.h"

#include "core/DesignSize.h"
#include "rooms/RoomEffects.h"
#include "rooms/delivery/DeliveryTools.h"

using namespace engine;
using namespace delivery;

HeartMonitor* HeartMonitor::addTo(Node* layer, int z) {
    auto* monitor = place(layer, engine::create<HeartMonitor>(SpriteFrame("xindiantu1.png")),
                          kSizeDevice.at(-0.2F, 0.5F), {.z = z, .scale = 0.8F});
    monitor->setTag(tag::kHeartMonitor);
    monitor->run(moveTo(0.1F, kSizeDevice.at(0.15F, 0.5F)));

    auto* trace =
        addSprite(monitor, "xindiantu2.png", monitor->size().at(0.22F, 0.65F), {.anchor = anchor::kLeft, .z = 2});
    trace->setTag(tag::kTrace);
    // Starts with a twentieth of the picture, 20 of 400 for instance, so the whole trace does not
    // show at once.
    trace->setTextureRect({0, 0, trace->width() / 20, trace->height()});
    trace->run(forever(drawTrace("xindiantu2.png"), drawTrace("xindiantu3.png")));

    monitor->scheduleXinDianSound();
    monitor->schedule(&HeartMonitor::scheduleXinDianSound, 1);
    return monitor;
}

void HeartMonitor::scheduleXinDianSound(float /*seconds*/) { beep = audio().playEffect("xindiantu.mp3"); }

void HeartMonitor::silence() {
    // Only the latest beep's id is kept, so only that one is cut short.
    audio().stopEffect(beep);
    unschedule(&HeartMonitor::scheduleXinDianSound);
}

/*
 * Sends a table of balloons up the window above a touch blocker, and counts them out. Each balloon
 * flaps and climbs at the same time, then reports its own end; the last report tells the delegate
 * and lifts the blocker.
 */
#include "dialogs_alt/UI_CheerfulBalloon.h"

#include "core/DesignSize.h"
#include "kit_scene/PXPopLayer.h"

using namespace engine;

namespace {

struct Flight {
    const char* wingsUp;
    const char* wingsDown;
    float across; ///< Of the window's width.
    float delay;
    float seconds;
};

// The last balloon is gone after 0.6 + 1.1 = 1.7 seconds.
constexpr std::array kFlights{
    Flight{"common/ui_qiqiu_1.png", "common/ui_qiqiu_2.png", 0.14F, 0.5F, 1},
    Flight{"common/ui_qiqiu_3.png", "common/ui_qiqiu_4.png", 0.35F, 0.7F, 0.8F},
    Flight{"common/ui_qiqiu_5.png", "common/ui_qiqiu_6.png", 0.6F, 0.4F, 0.9F},
    Flight{"common/ui_qiqiu_7.png", "common/ui_qiqiu_8.png", 0.86F, 0.6F, 1.1F},
};

} // namespace

bool UI_CheerfulBalloon::init() {
    blocker = addChild(PXUI::PXPopLayer::createBlocker());
    audio().playEffect("cheer.mp3");
    for (const Flight& flight : kFlights) {
        const float across = flight.across * kSizeDevice.width;
        // Anchored by its top at -100, the balloon starts wholly below the window. It ends one
        // balloon height above the top edge, just out of sight.
        auto* balloon = addSprite(blocker, flight.wingsUp, {across, -100}, {.anchor = anchor::kTop});
        // Repeats until the balloon is removed.
        balloon->run(forever(animate(0.1F, {flight.wingsUp, flight.wingsDown})));
        balloon->run(wait(flight.delay), moveTo(flight.seconds, {across, kSizeDevice.height + balloon->height()}),
                     [this, balloon] { cheerfulBalloonActionEndCallback(balloon); });
    }
    return true;
}

void UI_CheerfulBalloon::cheerfulBalloonActionEndCallback(Node* balloon) {
    balloon->removeFromParent();
    // Counting, rather than watching one balloon, keeps this right when delays or speeds in the
    // table change.
    if (++balloonsGone == std::ssize(kFlights)) {
        if (delegate) {
            delegate->cheerfulBalloonFinished();
        }
        blocker->removeFromParent();
    }
}

/*
 * Shows a gift box that counts down and can be tapped once the wait is over. While it is on stage,
 * refresh runs ten times a second, works out the time left from the stored start time and claim
 * count, and passes the outcome to setEnabled, which changes the look together with the button.
 * The glow child doubles as the mark of the ready look.
 */
#include "kit_scene/VXBonusMenuItem.h"

#include "Engine.h"
#include "core/GameKeys.h"
#include "kit_scene/PXUtilities.h"
#include "kit_scene/TimedBonus.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kGlowTag = 100;
constexpr int kClockWentBack = -1;

} // namespace

VXBonusMenuItem* VXBonusMenuItem::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, MenuCallback callback) {
    return engine::create<VXBonusMenuItem>(ButtonPictures{normal, selected, disabled}, std::move(callback));
}

bool VXBonusMenuItem::init() {
    box = addSprite(this, PXUtilities::getBonusPath("bonus.png"), {}, {.z = 10});
    countdown = place(this, Label::createWithSystemFont(" ", "Helvetica-Bold", 25), size().centre(),
                      {.anchor = anchor::kTop, .z = 10});
    countdown->setBox({106, 26});
    countdown->setColor(kBlack);
    showWaiting();
    return true;
}

void VXBonusMenuItem::onEnter() {
    MenuItemImage::onEnter();
    // After the last gift nothing is scheduled, so the item stays hidden and idle. The limit is
    // checked on entering, not at each refresh.
    if (settings().getInt(timed_bonus::kClaimsKey) >= timed_bonus::kMostClaims) {
        setVisible(false);
        return;
    }
    // Brings the countdown up to date at once instead of after the first interval.
    refresh(0);
    schedule(&VXBonusMenuItem::refresh, 0.1F);
}

void VXBonusMenuItem::onExit() {
    unschedule(&VXBonusMenuItem::refresh);
    MenuItemImage::onExit();
}

int VXBonusMenuItem::getLastTimeCountdown(unsigned& remaining) {
    const int interval = timed_bonus::waitingSeconds(settings().getInt(timed_bonus::kClaimsKey));
    const auto now = static_cast<double>(currentTime());
    // No start is stored yet, so the wait begins now and the full interval remains.
    if (settings().getDouble(setting::kBonusStartTime) < 1) {
        settings().save(setting::kBonusStartTime, now);
        PXUtilities::sendLifeFullNotification(interval);
    }

    const double elapsed = std::trunc(now - settings().getDouble(setting::kBonusStartTime));
    if (elapsed < 0) {
        // The caller must look at the result first, because remaining is left untouched here.
        return kClockWentBack;
    }
    // With 3600 to wait and 100 gone, 3500 remain, shown as 00:58:20. After 4000 the clamp gives
    // 0, since a negative number would not fit the unsigned type.
    remaining = static_cast<unsigned>(std::max(0.0, interval - elapsed));
    return 0;
}

std::string VXBonusMenuItem::formatlastTime(unsigned seconds) {
    return format("%02u:%02u:%02u", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void VXBonusMenuItem::refresh(float /*seconds*/) {
    unsigned remaining = 0;
    if (getLastTimeCountdown(remaining) == kClockWentBack) {
        setEnabled(true);
        return;
    }
    countdown->setText(formatlastTime(remaining));
    setEnabled(remaining == 0);
}

void VXBonusMenuItem::setEnabled(bool ready) {
    MenuItemImage::setEnabled(ready);
    if (ready) {
        showReady();
    } else {
        showWaiting();
    }
}

void VXBonusMenuItem::showReady() {
    // While the gift is ready, refresh leads here at every step; without this test each one would
    // add another glow.
    if (childWithTag(kGlowTag)) {
        return;
    }
    auto* glow = addSprite(this, PXUtilities::getBonusPath("b4.png"), size().centre(), {.z = -1});
    glow->setTag(kGlowTag);
    glow->run(forever(fadeOut(0.3F), fadeIn(0.3F)));
    countdown->setVisible(false);
    box->setAnchor(anchor::kCentre);
    box->setPosition(glow->position());
}

void VXBonusMenuItem::showWaiting() {
    if (Node* glow = childWithTag(kGlowTag)) {
        glow->removeFromParent();
    }
    countdown->setVisible(true);
    // Stands the box on a point 6 below the centre, undoing the centring done by showReady.
    box->setAnchor(anchor::kBottom);
    box->setPosition(size().centre() - Vec2{0, 6});
}

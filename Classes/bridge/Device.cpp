/*
 * Derives each answer from the platform and a width: the view's frame decides the picture set, the
 * window size the layout.
 */
#include "bridge/Device.h"

#include "app/Runtime.h"
#include "scene/Director.h"

using namespace engine;

namespace {

constexpr int kSmallPhoneWidth = 320;

bool runsOn(Platform platform) { return runtime().platform() == platform; }

} // namespace

namespace device {

bool usesLargePictures() {
    // An iPhone frame of 320 counts as small, 321 does not. Other platforms never read the view.
    const bool smallPhone = runsOn(Platform::IPhone) && runtime().view()->frameSize().width <= kSmallPhoneWidth;
    return !runsOn(Platform::Android) && !smallPhone;
}

bool hasLargeLayout() { return isTablet() || (runsOn(Platform::IPhone) && windowSize().width > kSmallPhoneWidth); }

bool isTablet() { return runsOn(Platform::IPad); }

} // namespace device

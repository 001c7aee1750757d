/*
 * Turns the sliding of a handle along a row into running time for a skeleton. Each drag report is
 * clamped to the current direction, and the distance gained since the last accepted position
 * advances the animation.
 */
#include "dev_scenes/SpineTestD.h"

#include "Engine.h"
#include "arcade/MiniGameMainPage.h"
#include "core/DesignSize.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kRowY = 100;
constexpr float kSecondsPerSweep = 0.5F;

} // namespace

bool SpineTestD::init() {
    runner = addRunner(this);

    handle = addChild(VXTouchableSprite::create("wvk_ui_get_1.png"));
    handle->setDelegate(this);
    // The handle must exist by now, because margin() reads its width.
    lastHandlePosition = {margin(), kRowY};
    handle->setPosition(lastHandlePosition);

    setTouchMode(TouchMode::Shared);
    return true;
}

// With a window 640 wide and a margin of 40, x = 320 gives 280 / 560 = 0.5.
float SpineTestD::progressAt(float x) const { return (x - margin()) / (kSizeDevice.width - 2 * margin()); }

void SpineTestD::didStartMovingSprite(VXTouchableSprite* /*sprite*/) {
    const float from = lastHandlePosition.x;
    // A drag the wrong way is clamped back to the old position and so adds no time. That position
    // already lies between the margins, which keeps the clamp's bounds in order.
    const float to = direction == Direction::Right ? std::clamp(handle->x(), from, kSizeDevice.width - margin())
                                                   : std::clamp(handle->x(), margin(), from);
    lastHandlePosition = {to, kRowY};
    handle->setPosition(lastHandlePosition);

    const float progress = progressAt(to);
    logLine(format(">>>: %f", progress));
    if (progress == 1) {
        direction = Direction::Left;
    } else if (progress == 0) {
        direction = Direction::Right;
    }
    // Going from 0.25 to 0.75 of the row, or back, runs 0.5 * 0.5 = 0.25 seconds.
    runner->update(std::abs(progress - progressAt(from)) * kSecondsPerSweep);
}

void SpineTestD::toMiniMainPage(Ref* /*sender*/) { director().pushScene(MiniGameMainPage::scene(4, true)); }

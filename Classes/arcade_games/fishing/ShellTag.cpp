/*
 * Lets a shell fade in on the sea bed, gape for a while and fade out again, all timed by counting
 * ticks in live(). Once hooked it gets no more calls to live(), so it cannot expire on the line.
 */
#include "arcade_games/fishing/ShellTag.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/Frames.h"
#include "arcade_games/fishing/MiniGameFishingScene.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace fishing;

namespace {

constexpr Band kLifeSeconds{4, 6};
constexpr float kFadeSeconds = 1.5F;
// Has to stay below the shortest lifetime, or the shell would never open: a life of 4 seconds can
// be hooked from 1.5 to 4 and is gone at 5.5.
constexpr int kFadeTicks = static_cast<int>(toTicks(kFadeSeconds));
constexpr float kLowestY = 25;

} // namespace

bool ShellTag::init() {
    lifetime = randomIn(kLifeSeconds) * kTicksPerSecond;
    const float across = randomTenths(2, 8);
    setPosition(kMiniGameSizeDevice.at(across, randomFraction() / 10) +
                Vec2{0, kLowestY * game.getWaters().pixelFactor});
    setOpacity(0);
    run(fadeIn(kFadeSeconds));
    scheduleUpdate();
    return Catch::init();
}

void ShellTag::live() {
    ++age;
    if (age == kFadeTicks) {
        startGaping();
    } else if (age == lifetime) {
        stopAllActions();
        run(fadeOut(kFadeSeconds));
    } else if (age == lifetime + kFadeTicks) {
        leave();
        return;
    }
    // Age goes on counting outside play, but the hook is then refused.
    if (age >= kFadeTicks && age < lifetime && game.isPlaying()) {
        bite();
    }
}

void ShellTag::startGaping() {
    const auto frames =
        framesIn(MiniGameUtil::getFishingPath, {"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"});
    // Ends the fade-in, and the full opacity set next covers any part of it still to run.
    stopAllActions();
    setOpacity(kOpaque);
    run(forever(animate(0.5F, frames)));
}

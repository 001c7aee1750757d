/*
 * Runs a shell's life by a count of ticks. It fades in near the bottom, gapes and may bite while
 * the game is being played, then fades out and leaves.
 */
#include "minigames/fishing/ShellTag.h"

#include "Engine.h"
#include "core/DesignSize.h"
#include "minigame/MiniGameUtil.h"
#include "minigames/fishing/MiniGameFishingScene.h"

using namespace engine;
using namespace fishing;

namespace {

constexpr Band kLifeSeconds{4, 6};
constexpr float kFadeSeconds = 1.5F;
constexpr int kFadeTicks = static_cast<int>(toTicks(kFadeSeconds));
constexpr float kLowestY = 25;

} // namespace

bool ShellTag::init() {
    // The age counts from the start of the fade-in, so of these 4 to 6 seconds the first 1.5 pass
    // without a bite.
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
        // The gaping never ends by itself, so it is stopped before the fade.
        stopAllActions();
        run(fadeOut(kFadeSeconds));
    } else if (age == lifetime + kFadeTicks) {
        leave();
    }
    if (age >= kFadeTicks && age < lifetime && game.isPlaying()) {
        bite();
    }
}

void ShellTag::startGaping() {
    std::vector<SpriteFrame> frames;
    // Picture 1 both ends the list and begins it, so it is held for two frames in each round.
    for (const int number : {1, 2, 3, 2, 1}) {
        frames.emplace_back(MiniGameUtil::getFishingPath(format("beike%d.png", number)));
    }
    // A fade-in with a little left to run would otherwise lower the opacity again.
    stopAllActions();
    setOpacity(kOpaque);
    run(forever(animate(0.5F, frames)));
}

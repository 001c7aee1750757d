/*
 * Swims a fish across the sea at a constant speed until it passes the far side or takes the hook.
 * init picks its side, height and speed, and becomeSpecial may then change the speed and the look,
 * so it has to come after init.
 */
#include "arcade_games/fishing/FishTag.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/Frames.h"
#include "arcade_games/fishing/MiniGameFishingScene.h"
#include "core/DesignSize.h"

#include <cmath>

using namespace engine;
using namespace fishing;

namespace {

constexpr Band kSpecialKinds{11, 12};
constexpr float kSpecialSpeed = dynamicValue(2.1F);

} // namespace

FishTag::FishTag(MiniGameFishingScene& game, int kind)
    : Catch(game, format("y%d.png", kind), prizeForFish(kind), 0.1F) {}

bool FishTag::init() {
    const Waters& waters = game.getWaters();
    const bool rightwards = createRandomInt(0, 9) > 4;
    speed = (1 + randomTenths(0, 10)) * waters.pixelFactor * (rightwards ? 1.0F : -1.0F);

    const int startY = randomIn(swimmingBand(waters.seaTop, height(), kMiniGameSizeDevice));
    // At most 1.5 lengths outside, which must stay under the 2 lengths at which live() gives the
    // fish up.
    const float margin = length * (1 + randomTenths(0, 5));
    setPosition({rightwards ? -margin : kMiniGameSizeDevice.width + margin, startY});
    setScaleX(rightwards ? -1 : 1); // The pictures face left.
    setAnchor({0.3F, 0.5F});
    scheduleUpdate();
    return Catch::init();
}

void FishTag::becomeSpecial() {
    special = true;
    // Keeps the sign, and with it the direction init chose.
    speed = std::copysign(kSpecialSpeed, speed);

    // The look is drawn once, when the lambda is made, so that all four frames belong to the same
    // fish, such as y11_1 to y11_4.
    const auto frame = [look = randomIn(kSpecialKinds)](int number) { return format("y%d_%d.png", look, number); };
    const auto frames = framesIn(MiniGameUtil::getFishingPath, {frame(1), frame(2), frame(3), frame(4)});
    setFrame(frames.front());
    run(forever(animate(0.1F, frames)));
}

void FishTag::live() {
    setX(x() + speed);
    if (x() < -2 * length || x() > kMiniGameSizeDevice.width + 2 * length) {
        leave();
    } else if (bite()) {
        // Undoes the mirroring of a fish that swam right, so that the same quarter turn suits both
        // directions.
        setScaleX(1);
        setRotation(game.getLine().getHook()->rotation() + 90); // Mouth up, along the line.
        if (special) {
            stopAllActions();
            game.awardTime(position());
        }
    }
}

float FishTag::dropBelowHook() const { return game.getLine().getHook()->height(); }

void FishTag::leave() {
    // The replacement comes first, since removal may destroy this fish and `game` is one of its
    // members.
    game.addOneFishToScene();
    removeFromParent();
}

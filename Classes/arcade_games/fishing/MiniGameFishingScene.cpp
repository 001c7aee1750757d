/*
 * Sets up the sea, boat and line, and keeps the water stocked while the game is played. update
 * drives the line, the clock and the random waits, whereas fish, shells and bubbles run their own
 * updates and the first two call back for points, bonus time and the reel's sound. The sea must be
 * laid out before the boat, because `waters` is filled in step by step and the later parts read
 * the earlier ones.
 */
#include "arcade_games/fishing/MiniGameFishingScene.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/FloatingLabel.h"
#include "arcade_games/fishing/BubbleTag.h"
#include "arcade_games/fishing/FishTag.h"
#include "arcade_games/fishing/ShellTag.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace fishing;

namespace {

constexpr int kFishInTheSea = 5;
constexpr int kMostShells = 2;
constexpr int kBonusTicks = 5 * kTicksPerSecond;
constexpr float kReelSoundSeconds = 2;

enum SeaZ { kLineZ = 1, kCatchZ, kFrontZ = 10 };

constexpr FloatingLabel kPointsLabel{.rise = 50, .seconds = 0.5F, .z = kFrontZ};
constexpr FloatingLabel kTimeLabel{.rise = 60, .seconds = 0.5F, .z = kFrontZ};

constexpr auto pathOf = &MiniGameUtil::getFishingPath;

/// Across the screen, standing at the height `bottom`. It is drawn for the widest screen, and cut to this one.
Sprite* addBand(Node* parent, const std::string& picture, float bottom) {
    const float width = kMiniGameSizeDevice.width;
    return cutAcross(addSprite(parent, pathOf(picture), {width / 2, bottom}, {.anchor = anchor::kBottom}), width);
}

} // namespace

Scene* MiniGameFishingScene::scene() {
    auto* game = create();
    auto* scene = game->stage({.showsTimer = true, .seconds = kUsualSeconds});
    game->initCountDownLayer();
    return scene;
}

bool MiniGameFishingScene::init() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    // Needed before addBoat, which uses it for the rod's tip and the speed of the line.
    waters.pixelFactor = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;
    addSeaAndSky();
    addBoat();
    scheduleUpdate();
    setTouchMode(TouchMode::AllAtOnce);
    return MiniGameRun::init();
}

void MiniGameFishingScene::addSeaAndSky() {
    // With a sea picture 700 high on a design height of 960, the surface is put at 660 to leave
    // 300 for the sky.
    waters.seaTop = seaTopFor(addBand(this, "sea.png", 0)->height(), kMiniGameSizeDevice);
    addBand(this, "bg.png", waters.seaTop);
}

void MiniGameFishingScene::addBoat() {
    const std::string picture = pathOf("chuan.png");
    const Size boat = pictureSize(picture);
    const Vec2 waterline{kMiniGameSizeDevice.width / 2, waters.seaTop};
    // The boat's left edge is at the middle of the screen, and a fifth of its height lies under
    // the surface.
    addSprite(this, picture, waterline - boat.at(0, 0.2F), {.anchor = anchor::kBottomLeft});

    const Vec2 rodTip = waterline + Vec2{2 * waters.pixelFactor, 0.63F * boat.height};
    line = addChild(engine::create<FishingLine>(rodTip, waters.pixelFactor), kLineZ);
    waters.liftPoint = rodTip + kMiniGameSizeDevice.at(-0.1F, 0.1F);
    waters.boatPoint = waterline + boat.at(0.4F, 0);
}

void MiniGameFishingScene::goStart() {
    MiniGameRun::goStart();
    // These are the only fish added outright; from here on each one that leaves adds its
    // successor, which keeps the number at five.
    for (int count = 0; count < kFishInTheSea; ++count) {
        addOneFishToScene();
    }
}

void MiniGameFishingScene::update(float /*seconds*/) {
    if (!isPlaying()) {
        // The line stands still outside play, so the sound of the reel must not go on repeating.
        stopSoundLagan();
        return;
    }
    resumeSoundAfterPause();
    nextSpecial.tick();
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

void MiniGameFishingScene::fishHookUpdate() {
    line->advance();
    // Cleared by the line when it is back at rest, which makes this the normal end of the reel's
    // sound.
    if (!line->isCatching()) {
        stopSoundLagan();
    }
}

void MiniGameFishingScene::addOneFishToScene() {
    auto* fish = addChild(engine::create<FishTag>(*this, createRandomInt(1, kFishKinds)), kCatchZ);
    // The wait only makes the next fish special, so it can run well past zero until some fish
    // leaves and is replaced.
    if (nextSpecial.isOverdue()) {
        nextSpecial.restart();
        fish->becomeSpecial();
    }
}

void MiniGameFishingScene::addShelleToScene() {
    const auto isShell = [](const Node* child) { return dynamic_cast<const ShellTag*>(child) != nullptr; };
    nextShell.tick();
    // With two shells already there the wait is not restarted, so a third comes on the first tick
    // after one of them has gone.
    if (nextShell.isOverdue() && std::ranges::count_if(children(), isShell) < kMostShells) {
        nextShell.restart();
        addChild(engine::create<ShellTag>(*this), kCatchZ);
    }
}

void MiniGameFishingScene::addBubbleToScene() {
    nextBubbles.tick();
    if (nextBubbles.isDue()) {
        nextBubbles.restart();
        for (int count = createRandomInt(1, 4); count > 0; --count) {
            addChild(engine::create<BubbleTag>(waters), kFrontZ);
        }
    }
}

void MiniGameFishingScene::award(int points) {
    addScore(points);
    // The picture is named after the points, so every prize value needs its own: 2, 5 and 10 use
    // j2, j5 and j10.
    kPointsLabel.show(this, pathOf(format("j%d.png", points)), waters.boatPoint);
    audio().playEffect("WhackBoo_normal.mp3");
}

void MiniGameFishingScene::awardTime(Vec2 point) {
    // Time is given by taking back ticks already counted, five seconds' worth, and not by raising
    // the limit.
    ticks -= kBonusTicks;
    kTimeLabel.show(this, pathOf("j5s.png"), point);
}

void MiniGameFishingScene::playSoundLagan() {
    // Ends any earlier repetition first, so that two never overlap. The direct call below is for
    // the first sound, as the schedule waits a full interval before its own.
    stopSoundLagan();
    _playSoundLagan(kReelSoundSeconds);
    schedule(&MiniGameFishingScene::_playSoundLagan, kReelSoundSeconds);
}

void MiniGameFishingScene::_playSoundLagan(float /*interval*/) { reelSound = audio().playEffect("lagan.mp3"); }

void MiniGameFishingScene::stopSoundLagan() {
    // Clearing reelSound as it is read makes repeated calls harmless, and update relies on that by
    // calling this on nearly every tick.
    if (const auto sound = std::exchange(reelSound, std::nullopt)) {
        audio().stopEffect(*sound);
        unschedule(&MiniGameFishingScene::_playSoundLagan);
    }
}

// The pause button silences the reel. The first tick to see its flag may still come before the pause screen does,
// so only the second takes the sound up again.
void MiniGameFishingScene::resumeSoundAfterPause() {
    // The first tick finds pauseNoticed false and only sets it; the second finds it true, clears
    // both flags and restarts the sound if a catch was being reeled in.
    if (hud->paused && std::exchange(pauseNoticed, true)) {
        hud->paused = pauseNoticed = false;
        if (reelSound) {
            playSoundLagan();
        }
    }
}

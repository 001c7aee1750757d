/*
 * Builds the world of the jump and keeps platforms ready above the jumper. createLevel() has to
 * call loadLevel() before the first tick, because update() uses the jumper. Each tick turns the
 * latest tilt reading into sideways speed, then adds a pattern if the platforms laid out so far
 * end less than a screen above the jumper. The patterns are chained by nextPatternBase: each
 * starts there and moves it up past its own top.
 */
#include "arcade_games/jump/JumpGameLayer.h"

#include "Engine.h"
#include "arcade/MiniGameRules.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/jump/GameElement.h"
#include "arcade_games/jump/JumpPatterns.h"
#include "arcade_games/jump/WZFollow.h"
#include "core/DesignSize.h"
#include "input/Input.h"

#include <limits>

using namespace engine;
using namespace jump_game;

namespace {

constexpr double kFullTilt = 0.6;
constexpr double kSpeedPerG = 25;

enum WorldZ { kCloudZ, kPlatformZ, kJumperZ };

/// Where the first column lies. A pattern that climbs to the left starts from the right.
float drawStartX(const Pattern& pattern, Size tile) {
    // With a margin of m, the stairs of pattern 7 start at m and those of pattern 8 at the
    // screen's width less m, so the two mirror each other.
    const float margin = createRandomInt(0, pattern.matrixRandomMax) + tile.width / 2;
    return pattern.matrixDisOffX < 0 ? kMiniGameSizeDevice.width - margin : margin;
}

} // namespace

JumpGameLayer* JumpGameLayer::createLevel(MiniGameRun& game) {
    auto* world = engine::create<JumpGameLayer>();
    world->loadLevel(game);
    return world;
}

bool JumpGameLayer::init() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    scheduleUpdate();
    input().setAccelerometerEnabled(true);
    setHearsAcceleration(true);
    return true;
}

void JumpGameLayer::loadLevel(MiniGameRun& game) {
    const Size screen = kMiniGameSizeDevice;
    // This comes first, as the camera, the clouds and the platforms are all given the jumper.
    jumper = place(this, engine::create<Jumper>(game), screen.at(0.5F, 0.08F), {.z = kJumperZ});

    // The world is open upwards: however high the jumper climbs, the camera follows.
    auto* camera = WZFollow::create(jumper, {0, 0, screen.width, std::numeric_limits<float>::infinity()});
    runAction(camera);
    camera->step(0);

    InitMatrix();
    addClouds();
}

void JumpGameLayer::addClouds() {
    const float halfScreen = kMiniGameSizeDevice.height / 2;
    float height = halfScreen;
    for (int left = createRandomInt(2, 4); left > 0; --left) {
        auto* cloud = addChild(engine::create<GameElement>(*jumper, GameElement::Kind::Cloud), kCloudZ);
        // Adding the cloud's own height keeps it at least that far above the one before, even when
        // the random part is 0.
        height += randomFraction() * halfScreen + cloud->bodySize().height;
        cloud->floatAt(height);
    }
}

void JumpGameLayer::update(float /*seconds*/) {
    didOperate();
    MatrixUpdate();
}

void JumpGameLayer::onAcceleration(const Acceleration& reading) {
    logTrace(format("acc: x = %lf, y = %lf, z = %lf", reading.x, reading.y, reading.z));
    tilt = reading;
}

void JumpGameLayer::didOperate() {
    // A reading of 0.3 gives 7.5 units a tick; from 0.6 on the speed stays at 15.
    jumper->setHorizontalSpeed(static_cast<float>(std::clamp(tilt.x, -kFullTilt, kFullTilt) * kSpeedPerG));
}

bool JumpGameLayer::needsPattern() const { return nextPatternBase - jumper->y() < kMiniGameSizeDevice.height; }

void JumpGameLayer::InitMatrix() {
    nextPatternBase = kMiniGameSizeDevice.height / 2;
    while (needsPattern()) {
        InitOneMatrix(drawEasyPattern());
    }
}

void JumpGameLayer::MatrixUpdate() {
    if (needsPattern()) {
        // One pattern a tick keeps up: each raises the base by at least 80, the smallest gap,
        // while the jumper, launched at 36, climbs less than that in a tick.
        InitOneMatrix(drawPattern(nextPatternBase));
    }
}

void JumpGameLayer::InitOneMatrix(int number) {
    const Pattern& pattern = kPatterns.at(number);
    // This one picture sets the cell size for the whole pattern, whichever picture each platform
    // draws.
    const Size tile = pictureSize(MiniGameUtil::getJumpPath("d10.png"));
    const Vec2 origin{drawStartX(pattern, tile), nextPatternBase};
    const Vec2 nextColumn{tile.width + pattern.matrixDisX, 0};
    const Vec2 nextRow{tile.width * pattern.matrixDisOffX, tile.height + pattern.matrixDisY};

    for (int row = 0; row < pattern.matrixWidth; ++row) {
        for (int column = 0; column < pattern.matrixHeight; ++column) {
            if (getMatrixInfo(number, row, column)) {
                place(this, engine::create<GameElement>(*jumper, GameElement::Kind::Platform),
                      origin + nextRow * row + nextColumn * column, {.z = kPlatformZ});
            }
        }
    }
    // Pattern 3 has three rows, so its top row lies two row steps above the base. The next base is
    // a tile's height and a gap above that.
    const float topRow = origin.y + nextRow.y * (pattern.matrixWidth - 1);
    nextPatternBase = topRow + tile.height + drawGap(topRow);
}

/*
 * Builds a break-out run and keeps the state that its sprites share: the field, the balls, the
 * bricks left, the one rocket and the time since a brick last broke. Ball, paddle, bricks and
 * props each update themselves, read that state through the getters, and call back here to break a
 * brick, offer a prop or add a ball or rocket. The scene's own update only shows the score, counts
 * the time and ends the run once every ball is lost or no brick is left.
 */
#include "arcade_games/break_out/MiniGameBreakOutScene.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/break_out/BreakOutRules.h"
#include "arcade_games/break_out/Brick.h"
#include "core/DesignSize.h"

#include <algorithm>

using namespace engine;
using namespace break_out;

namespace {

constexpr float kFiringZoneBottom = 0.3F; // Of the screen's height. Below it, a finger only steers.
constexpr int kFirstBallTag = 10;
constexpr int kRocketTag = 100;

enum FieldZ { kBrickZ = 1, kBallZ, kPaddleZ = kBallZ, kPropZ, kWallZ };

std::string barPicture() { return MiniGameUtil::getBreakOutPath("tiao.png"); }
Size brickSize() { return pictureSize(MiniGameUtil::getBreakOutPath("zhuankuai1.png")); }

} // namespace

Scene* MiniGameBreakOutScene::scene() {
    return create()->stage({.background = MiniGameUtil::getBreakOutPath("bj.png"), .seconds = 60});
}

bool MiniGameBreakOutScene::init() {
    // The order matters: the paddle, bricks and walls are placed by the field, the ball by the
    // paddle, and the bricks take their pictures from colorMap.
    measureField();
    paddle = addChild(engine::create<Plate>(*this), kPaddleZ);
    paddle->setPosition({kMiniGameSizeDevice.width / 2, field.floor + paddle->height() / 2});
    AddBallToScene();
    std::ranges::generate(colorMap, [this] { return confirmColorId(); });
    InitBrickMatrix();
    addWalls();
    extraBallProp = addChild(engine::create<PropElement>(*this, PropKind::ExtraBall), kPropZ);
    rocketProp = addChild(engine::create<PropElement>(*this, PropKind::RocketProp), kPropZ);
    scheduleUpdate();
    setTouchMode(TouchMode::Shared);
    return MiniGameRun::init();
}

void MiniGameBreakOutScene::measureField() {
    const float width = kColumns * brickSize().width;
    field.left = (kMiniGameSizeDevice.width - width) / 2;
    field.right = field.left + width;
    field.top = windowSize().height - kHudHeight;
    field.floor = pictureSize(barPicture()).height;
}

int MiniGameBreakOutScene::confirmColorId() const {
    int number = 0;
    // colorMap starts as zeros and is filled slot by slot, so each draw sees the numbers already
    // taken and the map ends as a shuffle of 1 to 5. Call this only while a slot is still 0, or
    // the loop never ends.
    do {
        number = createRandomInt(1, kColorClasses);
    } while (std::ranges::find(colorMap, number) != colorMap.end());
    return number;
}

int MiniGameBreakOutScene::getColorMatrixId(int level, int row, int column) const {
    const int colorClass = colorClassOf(level, row, column);
    return colorClass == 0 ? 0 : colorMap.at(colorClass - 1);
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    const int level = createRandomInt(0, kLevels.size() - 1);
    const Size cell = brickSize();
    for (int row = 0; row < kLevels.at(level).rows(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (isExistBrick(level, row, column)) {
                // The half column centres a brick in its cell: with bricks 50 wide, column 0 lies
                // 25 right of field.left. The top row's centre is one whole brick height below
                // field.top.
                place(this, engine::create<Brick>(*this, getColorMatrixId(level, row, column), row),
                      Vec2{field.left, field.top} + cell.at(column + 0.5F, -(row + 1)), {.z = kBrickZ});
                ++brickCount;
            }
        }
    }
}

/// The bar, laid end to end to the length given and then doubled in size: a wall as thick as two bars.
Sprite* MiniGameBreakOutScene::addThickWall(Vec2 position, float length) {
    auto* wall = addSprite(this, barPicture(), position, {.z = kWallZ, .scale = 2});
    wall->texture()->setRepeat(Texture::Repeat::Across);
    // The scale of 2 doubles the strip, so only half the length is cut from the repeating texture:
    // a wall of 600 takes 300.
    wall->setTextureRect({0, 0, length / 2, wall->height()});
    return wall;
}

void MiniGameBreakOutScene::addWalls() {
    const Size bar = pictureSize(barPicture());
    const float middle = kMiniGameSizeDevice.width / 2;
    addThickWall({middle, field.top}, bar.width);
    addSprite(this, barPicture(), {middle, bar.height / 2}, {.z = kWallZ});

    // The side walls are three bars longer than the field, so that their ends are never seen.
    const float base = 0.8F * paddle->height() + bar.height;
    const float length = field.top - base + 2 * bar.height;
    // A wall is two bars thick, so a centre one bar height outside the field puts its inner face
    // on the field's edge. With a bar 10 high, the left wall covers field.left - 20 to field.left.
    for (const float across : {field.left - bar.height, field.right + bar.height}) {
        addThickWall({across, base + length / 2}, length + 3 * bar.width)->setRotation(90);
    }
}

void MiniGameBreakOutScene::update(float seconds) {
    if (!isPlaying()) {
        ChangeStateToResult();
        return;
    }
    showScore();
    secondsWithoutABrick += seconds;
    if (!hasBallInPlay() || brickCount == 0) {
        endRun();
    }
}

bool MiniGameBreakOutScene::onTouchBegan(const Touch& touch) {
    if (isPlaying() && rocket && touch.location.y > kFiringZoneBottom * kMiniGameSizeDevice.height) {
        // A second touch while the rocket is flying changes nothing, as firing only marks it as
        // moving.
        rocket->fire();
    }
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(const Touch& touch) {
    if (isPlaying()) {
        // The paddle follows the change in the finger's x and not its place, so it never jumps to
        // the finger.
        paddle->slideBy(touch.location.x - touch.previousLocation.x);
    }
}

std::optional<Vec2> MiniGameBreakOutScene::wayOutOfALoop(const Ball& ball) const {
    if (secondsWithoutABrick < kMostSecondsWithoutABrick) {
        return std::nullopt;
    }
    // A wall sends the ball's centre back from half a ball inside it: the brick as seen in that wall.
    const float left = field.left + ball.width() / 2;
    const float right = field.right - ball.width() / 2;
    std::vector<Vec2> ways;
    for (const Node* child : children()) {
        if (dynamic_cast<const Brick*>(child)) {
            // Aiming at a brick's mirror image gives the path that reaches it off that wall. With
            // left at 20, a ball at (60, 100) and a brick at (100, 300), the image is at x = -60:
            // the ball meets the wall after 40 across, and the other 80 bring it back to x = 100.
            for (const float across : {child->x(), 2 * left - child->x(), 2 * right - child->x()}) {
                const Vec2 way = Vec2{across, child->y()} - ball.position();
                // This drops ways that lead down, too steeply or too flat. If none is left the
                // result is empty, and the ball keeps its plain bounce.
                if (isLaunchDirection(way.x, way.y)) {
                    ways.push_back(way);
                }
            }
        }
    }
    return ways.empty() ? std::nullopt : std::optional(ways.at(createRandomInt(0, static_cast<int>(ways.size()) - 1)));
}

// Lost balls stay in the list, so this asks about their state and not about the list's size. An
// empty list also counts as no ball in play, so init adds one before the first update.
bool MiniGameBreakOutScene::hasBallInPlay() const { return !std::ranges::all_of(balls, &Ball::isLost); }

void MiniGameBreakOutScene::AddBallToScene() {
    auto* ball = addChild(engine::create<Ball>(*this), kBallZ);
    // The ball's lower edge starts a tenth of its height above the paddle, so the two do not touch
    // at launch.
    ball->setPosition({paddle->x(), field.floor + paddle->height() + 0.6F * ball->height()});
    ball->setTag(kFirstBallTag + static_cast<int>(balls.size()));
    balls.push_back(ball);
}

void MiniGameBreakOutScene::breakBrick(Node& brick) {
    // The count must fall once for each brick removed, since reaching 0 ends the run. Resetting
    // the time also stops the paddle from redirecting balls.
    brick.removeFromParent();
    --brickCount;
    secondsWithoutABrick = 0;
    addScore(1);
}

void MiniGameBreakOutScene::offerProp(Vec2 point) {
    // No rocket prop drops while a rocket exists. With both props ready, rolls of 61 to 75 give
    // the rocket prop and 76 to 99 the extra ball; with one ready, it takes all of 61 to 99.
    const bool rocketReady = rocketProp->canDrop() && !rocket;
    if (const auto kind = propFor(createRandomInt(0, 99), extraBallProp->canDrop(), rocketReady)) {
        (kind == PropKind::ExtraBall ? extraBallProp : rocketProp)->dropFrom(point);
    }
}

void MiniGameBreakOutScene::addRocket() {
    rocket = addChild(engine::create<PropElement>(*this, PropKind::Rocket), kPropZ);
    rocket->setPosition({paddle->x(), paddle->height() + rocket->height() / 2});
    rocket->setTag(kRocketTag);
}

// Needs a rocket to be there. The pointer is cleared before the removal, so bricks asking for the
// rocket get null from then on.
void MiniGameBreakOutScene::removeRocket() { std::exchange(rocket, nullptr)->removeFromParent(); }

/*
 * Runs a game of picture grids in which one cell is odd. ChangMatrixStyle clears the old cells and
 * has InitPicMatrix lay out the next ones, with a size and look chosen by the hits so far. A tap
 * goes to judge, which scores it, fades the grid and sets ticksUntilNextGrid; update counts that
 * down and then asks for a new grid. Taps on cells are ignored during the countdown, so a grid is
 * judged once at most.
 */
#include "arcade_games/find_diff/MiniGameFindDiffScene.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kPairCount = 8;
constexpr int kPointsPerHit = 2;
constexpr int kHitsPerLevel = 3;
constexpr int kTicksBetweenGrids = 40;
constexpr float kFadeSeconds = 0.5F;
constexpr float kGap = dynamicValue(10);
constexpr int kCellZ = 2;

/// The three pictures of a set, by their numbers within it.
enum class Look { SubtlyDifferent = 1, PlainlyDifferent = 2, Odd = 3 };

struct Level {
    int rows;
    int columns;
    std::optional<Look> others; ///< Left to chance when empty.
};

constexpr std::array<Level, 5> kLevels{{
    {2, 2, Look::PlainlyDifferent},
    {2, 3, Look::PlainlyDifferent},
    {3, 3, Look::SubtlyDifferent},
    {3, 4, Look::SubtlyDifferent},
    {4, 4, std::nullopt},
}};

// Three hits make a level, and the last level has no end: 0 to 2 hits give 2 by 2, 3 to 5 give 2
// rows of 3, and 12 or more stay at 4 by 4.
const Level& levelAfter(int hits) { return kLevels[std::min<std::size_t>(hits / kHitsPerLevel, kLevels.size() - 1)]; }

Look drawOthersLook(const Level& level) {
    if (level.others) {
        return *level.others;
    }
    return createRandomInt(1, 100) > 50 ? Look::PlainlyDifferent : Look::SubtlyDifferent;
}

/// The sides of the die that picks one of two, three or four rows or columns.
constexpr int sidesFor(int places) { return std::array{10, 90, 100}.at(places - 2); }

/// Each place has an equal band of the die, the first place the highest.
constexpr int placeForRoll(int places, int roll) { return (sidesFor(places) - roll) * places / sidesFor(places); }

// Whole-number division makes the bands: with 3 places and 90 sides, a roll of 61 gives 29 * 3 /
// 90 = 0 and a roll of 30 gives 60 * 3 / 90 = 2. Even a roll of 1 stays below `places`, so the
// result is a valid row or column.
static_assert(placeForRoll(2, 6) == 0 && placeForRoll(2, 5) == 1 && placeForRoll(3, 61) == 0 &&
              placeForRoll(3, 30) == 2 && placeForRoll(4, 75) == 1 && placeForRoll(4, 1) == 3);

int drawPlace(int places) { return placeForRoll(places, createRandomInt(1, sidesFor(places))); }

// Pairs count from 0 and looks from 1, with three files to a pair: pair 0 has a1 to a3, pair 7 has
// a22 to a24.
std::string pictureOf(int pair, Look look) {
    return MiniGameUtil::getFindDiffPath(format("a%d.png", 3 * pair + static_cast<int>(look)));
}

} // namespace

Scene* MiniGameFindDiffScene::scene() {
    auto* game = create();
    auto* scene =
        game->stage({.background = MiniGameUtil::getUICommonPath("gamebg.png"), .showsTimer = true, .seconds = 45});
    game->initCountDownLayer();
    return scene;
}

bool MiniGameFindDiffScene::init() {
    mark = addSprite(this, MiniGameUtil::getFindDiffPath("select1.png"), {}, {.z = kCellZ, .visible = false});
    ChangMatrixStyle();
    scheduleUpdate();
    setTouchMode(TouchMode::Shared);
    return MiniGameRun::init();
}

int MiniGameFindDiffScene::getPairId() {
    const int previous = lastPair;
    // Rolls again until the pair changes, so kPairCount must be at least 2 for the loop to end.
    // The initial -1 matches no pair, which leaves the first grid free to take any.
    while (lastPair == previous) {
        lastPair = createRandomInt(0, kPairCount - 1);
    }
    return lastPair;
}

void MiniGameFindDiffScene::confirmRuleDifId() {
    const Level& level = levelAfter(hits);
    const int row = drawPlace(level.rows);
    // Must number the cells as InitPicMatrix does, column by column: with 2 rows, column 2 and row
    // 1 give index 5.
    oddIndex = drawPlace(level.columns) * level.rows + row;
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    const int pair = getPairId();
    const Look others = drawOthersLook(levelAfter(hits));
    confirmRuleDifId();

    // The top tenth of the window is left to the head-up display.
    const Size cell = pictureSize(MiniGameUtil::getFindDiffPath("a1.png"));
    const Size pitch{cell.width + kGap, cell.height + kGap};
    // Centres the grid by going back half the distance between its outer cells: 3 columns start
    // one pitch left of the middle, 2 rows start half a pitch below it.
    const Vec2 first = kMiniGameSizeDevice.at(0.5F, 0.45F) - pitch.at(columns - 1, rows - 1) * 0.5F;
    for (int index = 0; index < rows * columns; ++index) {
        const int column = index / rows;
        auto* picture = engine::create<Picture>(pictureOf(pair, index == oddIndex ? Look::Odd : others),
                                                first + pitch.at(column, index % rows));
        picture->sprite->run(fadeIn(kFadeSeconds));
        cells.push_back(addChild(picture, kCellZ));
    }
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    // Emptied before InitPicMatrix appends to it, so that oddIndex counts from the first new cell
    // and no removed picture can be tapped.
    for (Picture* cell : std::exchange(cells, {})) {
        cell->removeFromParent();
    }
    InitPicMatrix(levelAfter(hits).rows, levelAfter(hits).columns);
}

bool MiniGameFindDiffScene::onTouchBegan(const Touch& touch) {
    const auto touched = std::ranges::find_if(
        cells, [&](const Picture* cell) { return cell->sprite->worldBox().contains(touch.location); });
    if (ticksUntilNextGrid == 0 && touched != cells.end()) {
        judge(*touched);
    }
    return true;
}

void MiniGameFindDiffScene::judge(const Picture* cell) {
    const bool hit = cell == cells[oddIndex];
    // A miss also uses up the grid, but the level depends on hits alone and so stays where it was.
    if (hit) {
        ++hits;
        addScore(kPointsPerHit);
    }
    audio().playEffect(hit ? "touchWrong.mp3" : "touchCorrect.mp3"); // The files' names are the wrong way round.

    mark->setFrame(MiniGameUtil::getFindDiffPath(hit ? "select2.png" : "select1.png"));
    mark->setPosition(cell->sprite->position());
    // The previous fade left the mark transparent, so showing it again takes full opacity as well
    // as visibility.
    mark->setOpacity(kOpaque);
    mark->setVisible(true);
    mark->run(fadeOut(kFadeSeconds));
    for (Picture* each : cells) {
        each->sprite->stopAllActions(); // A quick tap comes while they still fade in.
        each->sprite->run(fadeOut(kFadeSeconds));
    }
    ticksUntilNextGrid = kTicksBetweenGrids;
}

void MiniGameFindDiffScene::update(float /*seconds*/) {
    if (isPlaying()) {
        GameTimeUpdate();
    }
    // Asked afresh because GameTimeUpdate has run in between; once play is over, the countdown
    // stands still and no new grid is dealt.
    if (isPlaying() && ticksUntilNextGrid > 0 && --ticksUntilNextGrid == 0) {
        mark->setVisible(false);
        ChangMatrixStyle();
    }
}

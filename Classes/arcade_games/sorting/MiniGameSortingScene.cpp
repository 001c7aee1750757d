/*
 * Judges each swipe against the box of the pile's bottom toy, and shifts the pile down by one toy
 * when the swipe is right. A touch merely records a verdict; the update of each tick then starts
 * its animation, waits, and applies the result. No other swipe is judged while a verdict stands.
 * `kinds` ties the toys to the boxes, so it must be drawn before either are made.
 */
#include "arcade_games/sorting/MiniGameSortingScene.h"

#include "Engine.h"
#include "core/DesignSize.h"

using namespace engine;
using namespace sorting;

namespace {

constexpr int kPileHeight = 4;
constexpr int kFirstBoxTag = 100;
constexpr int kContentZ = 1;
constexpr int kToyZ = 1;
constexpr float kVerdictSeconds = 0.25F;
constexpr int kVerdictTicks = static_cast<int>(toTicks(kVerdictSeconds));

Vec2 framePoint() { return kMiniGameSizeDevice.at(0.5F, 0.2F); }

} // namespace

Scene* MiniGameSortingScene::scene() {
    auto* game = create();
    auto* scene = game->stage(
        {.background = MiniGameUtil::getUICommonPath("gamebg.png"), .showsTimer = true, .seconds = kUsualSeconds});
    game->initCountDownLayer();
    return scene;
}

bool MiniGameSortingScene::init() {
    content = addChild(Layer::create(), kContentZ);
    MiniGameUtil::scaleLayerToMiddleTop(content, kMiniGameSizeDevice);
    InitSortArray();
    addSprite(content, MiniGameUtil::getSortingPath("kuang.png"), framePoint());
    addBoxes();
    scheduleUpdate();
    setTouchMode(TouchMode::Shared);
    return MiniGameRun::init();
}

void MiniGameSortingScene::InitSortArray() {
    ConfirmActorId();
    for (int slot = 0; slot < kPileHeight; ++slot) {
        SortInitOneActor(slot);
    }
}

void MiniGameSortingScene::ConfirmActorId() {
    // Draws again on a kind already taken, so the boxes show four different kinds. Kinds start at
    // 1, so the initial `lastKind` of 0 matches none.
    while (kinds.size() < kBoxes.size()) {
        if (const int kind = createRandomInt(1, kKindCount); std::ranges::count(kinds, kind) == 0) {
            kinds.push_back(kind);
        }
    }
}

int MiniGameSortingScene::confirmNameId() const {
    // With two boxes open, a roll of 50 is below 51 and gives box 1, while 51 gives box 0.
    return kinds[boxForRoll(openBoxCount(score), createRandomInt(0, 99))];
}

void MiniGameSortingScene::SortInitOneActor(int slot) {
    int kind = confirmNameId();
    // This ends because at least two boxes are open, each with a kind of its own.
    while (kind == lastKind && runLength == kLongestRun) {
        kind = confirmNameId();
    }
    runLength = kind == lastKind ? runLength + 1 : 1;
    lastKind = kind;

    auto* toy = content->addChild(engine::create<SortActor>(kind), kToyZ);
    toy->sprite->setPosition(framePoint() + toy->sprite->size().at(0, static_cast<float>(slot)));
    pile.push_back(toy);
}

void MiniGameSortingScene::addBoxes() {
    for (std::size_t index = 0; index < kBoxes.size(); ++index) {
        const Vec2 point = kMiniGameSizeDevice.at(kBoxes[index].side == Side::Left ? 0.2F : 0.8F, kBoxes[index].up);
        auto* box = addSprite(content, MiniGameUtil::getSortingPath("xiangzi.png"), point, {.scale = 0.8F});
        box->setTag(kFirstBoxTag + static_cast<int>(index));
        addSprite(box, SortActor::pictureOf(kinds[index]), box->size().at(0.5F, 0.4F), {.scale = 0.6F});
        boxes.push_back(box);
    }
    showOpenBoxes();
}

void MiniGameSortingScene::showOpenBoxes() {
    for (int index = 0; index < std::ssize(boxes); ++index) {
        boxes[index]->setVisible(index < openBoxCount(score));
    }
}

void MiniGameSortingScene::onTouchMoved(const Touch& touch) {
    const auto swipe = swipeBetween(touch.startLocation, touch.location, kMiniGameSizeDevice);
    if (swipe && !verdict && !spentFingers.contains(touch.id)) {
        // A finger is spent only by a judged swipe. One that goes far enough while a verdict
        // stands can still be judged on a later move.
        spentFingers.insert(touch.id);
        judge(*swipe);
    }
}

void MiniGameSortingScene::judge(Side swipe) {
    // Just the side counts: a left swipe is right for box 0 and for box 3.
    verdict = Verdict{.correct = kBoxes[boxOfBottomToy()].side == swipe};
    audio().playEffect(verdict->correct ? format("slRight%d.mp3", createRandomInt(1, 3)) : "slWrong.mp3");
}

std::size_t MiniGameSortingScene::boxOfBottomToy() const {
    return std::ranges::find(kinds, pile.front()->kind) - kinds.begin();
}

void MiniGameSortingScene::update(float /*seconds*/) {
    if (isPlaying()) {
        GameTimeUpdate();
    }
    ChangeSortArray();
}

void MiniGameSortingScene::GameTimeUpdate() {
    MiniGameRun::GameTimeUpdate();
    if (!isPlaying()) {
        verdict.reset(); // A toy that is still in the air does not count.
    }
}

void MiniGameSortingScene::ChangeSortArray() {
    if (!verdict) {
        return;
    }
    // The count before this tick: 0 starts the animation, `kVerdictTicks` applies the result, and
    // the ticks between only wait.
    const int ticksShown = verdict->ticksShown++;
    if (ticksShown == 0 && verdict->correct) {
        dropPile();
    } else if (ticksShown == 0) {
        pile.front()->sprite->run(blink(kVerdictSeconds, 5));
    } else if (ticksShown == kVerdictTicks) {
        if (verdict->correct) {
            putBottomToyAway();
        }
        verdict.reset();
    }
}

void MiniGameSortingScene::dropPile() {
    // The fifth toy enters above the pile, so it slides into the top slot along with the others.
    SortInitOneActor(kPileHeight);
    pile.front()->sprite->run(scaleTo(kVerdictSeconds, 0.1F));
    Vec2 destination = boxes[boxOfBottomToy()]->position();
    for (const SortActor* toy : pile) {
        toy->sprite->run(moveTo(kVerdictSeconds, destination));
        // Hands this toy's old place on to the toy above it.
        destination = toy->sprite->position();
    }
}

void MiniGameSortingScene::putBottomToyAway() {
    pile.front()->removeFromParent();
    pile.pop_front();
    // Comes before the boxes are shown, since they follow the score. The sixth point opens the
    // third box, but the toy that entered with this drop was still drawn for two.
    addScore(1);
    showOpenBoxes();
}

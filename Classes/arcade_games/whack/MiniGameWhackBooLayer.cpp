/*
 * Runs the whack game on two clocks: the tick count, which rewards can shift and which ends the
 * run, and the seconds played, which pick the plan of a wave. Every 1.2 seconds a wave is planned
 * into `places`, each place books a free mole, and the booked moles are sent up. A tap comes back
 * through the menu callback, which pays the reward and leaves the animation to the mole.
 */
#include "arcade_games/whack/MiniGameWhackBooLayer.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"

#include <limits>

using namespace engine;
using namespace whack;
using ItemState = MiniGameWhackItem::State;

namespace {

constexpr Size kCell{200, 185};
constexpr float kWaveSeconds = 1.2F;

constexpr auto pathOf = MiniGameUtil::getWhackBooPath;

/// One of the elements that pass the test, or null when none does.
template <class Elements, class Test> auto* anyOf(Elements& elements, Test passes) {
    // Holds addresses within the container, so a caller can change the chosen place itself; for
    // `items` the result is a pointer to a pointer.
    std::vector<typename Elements::value_type*> candidates;
    for (auto& element : elements) {
        if (passes(element)) {
            candidates.push_back(&element);
        }
    }
    return candidates.empty() ? nullptr : candidates[MiniGameWhackBooLayer::random() % candidates.size()];
}

} // namespace

Scene* MiniGameWhackBooLayer::scene() {
    auto* game = create();
    // The game lies over the head-up display, so that the top row's points are not hidden by its bar.
    auto* scene = game->stage({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                               .backgroundZ = 0,
                               .gameZ = 4,
                               .showsTimer = true,
                               .seconds = 60});
    game->hud->getScoreAndTimer(game->secondsLeft(), 0);
    game->initCountDownLayer();
    return scene;
}

// Not negative, so a remainder of it can serve as an index or a roll.
int MiniGameWhackBooLayer::random() { return randomBetween(0, std::numeric_limits<int>::max()); }

bool MiniGameWhackBooLayer::init() {
    setTouchMode(TouchMode::Shared); // The pause button lies behind this layer.
    // The score is static and would otherwise carry over from the run before.
    score = 0;
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    schedule(&MiniGameWhackBooLayer::createWhack, kWaveSeconds);
    schedule(&MiniGameWhackBooLayer::updateTime, 1);
    return MiniGameRun::init();
}

void MiniGameWhackBooLayer::initAllCardItem() {
    // The middle hole sits at the given point, so the grid starts one cell left and one up. Row 2,
    // column 1 adds (200, -370) to (-200, 185), which is one cell straight below the middle.
    const Vec2 topLeft = kMiniGameSizeDevice.at(0.5F, 0.4F) + kCell.at(-1, 1);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            addHole(topLeft + kCell.at(column, -row));
        }
    }
}

void MiniGameWhackBooLayer::addHole(Vec2 position) {
    auto* hole = addSprite(this, pathOf("dong2.png"), position);
    const std::string picture = pathOf(pictureOf(whackType::GuardedCoin));
    auto* item = MiniGameWhackItem::createCardItem(picture, picture, picture,
                                                   handler(this, &MiniGameWhackBooLayer::selectCardItemMenuCallFunc));
    items.push_back(item);
    item->setTag(static_cast<int>(items.size()));
    item->setPosition(hole->size().at(0.5F, 0.25F));
    // `initSprite` brings the mole back here after each trip, so this must follow the placing.
    item->setInitPosition(item->position());
    addMenu(hole, {item}, 1);
    addSprite(hole, pathOf("dong1.png"), hole->size().centre(), {.z = 2}); // The near side of the hill.
}

void MiniGameWhackBooLayer::restMenu() {
    // The items go with the children removed next, so the pointers to them are dropped first.
    items.clear();
    removeAllChildren();
    initAllCardItem();
}

void MiniGameWhackBooLayer::update(float /*seconds*/) {
    if (!isPlaying()) {
        return;
    }
    countTick();
    if (secondsLeft() < 1) {
        showGameOver();
    }
}

void MiniGameWhackBooLayer::updateTime(float /*interval*/) {
    if (isPlaying()) {
        ++elapsedSeconds;
    }
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(Ref* sender) {
    auto* item = static_cast<MiniGameWhackItem*>(sender);
    if (item->getState() != ItemState::Risen) {
        return;
    }
    if (item->wearsHelmet()) {
        // The mole stays risen, so a second tap can earn the reward.
        item->loseHelmet();
        audio().playEffect("WhackBoo_baohu.mp3");
        return;
    }
    const Reward& reward = rewardFor(item->getType());
    ticks -= reward.seconds * kTicksPerSecond;
    audio().playEffect(reward.sound);
    // Leaves the `Risen` state, so further taps on this mole stop at the check above. The type
    // stays set, as `displayScore` still reads it.
    item->bSelectedAndFadeOut();
    item->displayScore();
}

void MiniGameWhackBooLayer::createWhack(float /*interval*/) {
    if (!isPlaying()) {
        return;
    }
    // A plan writes just its first places; the others must read as `None`.
    places.fill({});
    planWave();
    for (whackSelectState& place : places) {
        if (place.type != whackType::None) {
            place.taken = true;
            initWhackType(place.type);
        }
    }
    sendOutBookedItems();
}

void MiniGameWhackBooLayer::planWave() {
    using Self = MiniGameWhackBooLayer;
    static constexpr std::array<void (Self::*)(), kLastBand> kPlans{&Self::init10To20Info, &Self::init20To30Info,
                                                                    &Self::init30To40Info, &Self::init40To50Info,
                                                                    &Self::init50To60Info, &Self::init60To70Info};
    // Comes before the plan, which reads the quotas and the step set here.
    updateCurrentStep(elapsedSeconds);
    const int band = bandOf(elapsedSeconds);
    std::invoke(band == kNoBand ? kPlans.back() : kPlans[band - 1], this);
}

void MiniGameWhackBooLayer::updateCurrentStep(int seconds) {
    const int band = bandOf(seconds);
    if (band == kNoBand) {
        return;
    }
    // In the first wave of band 1 both counters are 1: the quotas are drawn and `nextBand` becomes
    // 2. The second wave finds 2 equal to 1 + 1 and lifts `readyBand` to 2, so band 2 can draw in
    // its own first wave. It is a band's second wave that lets the next band in.
    if (readyBand == band && nextBand == band) {
        ++nextBand;
        // Wipes the old quotas along with the step, so it has to come before the new draw.
        resetStepNum();
        rations.quota = drawQuotas(band, random);
    } else if (nextBand == band + 1) {
        readyBand = nextBand;
    }
    ++rations.step;
}

void MiniGameWhackBooLayer::resetCardTypeInfo() {
    places.fill({});
    spriteTypeArry.fill(-1);
}

void MiniGameWhackBooLayer::resetCardTypeInfo(const Wave& wave) {
    // Spent when planned, even if no mole turns out to be free for the item.
    rations.spend(wave);
    auto next = places.begin();
    for (const auto& [type, count] : {std::pair{whackType::Coin, wave.coins},
                                      {whackType::DoubleCoin, wave.doubles},
                                      {whackType::GuardedCoin, wave.guarded},
                                      {whackType::Clock, wave.clocks},
                                      {whackType::Bomb, wave.bombs}}) {
        next = std::fill_n(next, count, whackSelectState{type});
    }
}

void MiniGameWhackBooLayer::initWhackType(whackType type) {
    // Setting the type already marks the mole as in use, so the wave's next place gets another.
    if (auto* chosen = anyOf(items, [](const MiniGameWhackItem* item) { return !item->isInUse(); })) {
        (*chosen)->initCardPicType(type);
    }
}

void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    if (auto* chosen = anyOf(places, [](const whackSelectState& place) { return !place.taken; })) {
        chosen->taken = true;
        item->initCardPicType(chosen->type);
    }
}

void MiniGameWhackBooLayer::sendOutBookedItems() {
    for (MiniGameWhackItem* item : items) {
        // Moles from earlier waves may still be out; those are in use but not hidden.
        if (item->isInUse() && item->getState() == ItemState::Hidden) {
            item->showPicture(pictureOf(item->getType()));
            item->goOut({0, kRise}, elapsedSeconds);
        }
    }
}

bool MiniGameWhackBooLayer::bPicSelected(whackType type, int count) const {
    const auto first = std::span(places).first(std::clamp(count, 0, kHoleCount));
    return std::ranges::count(first, type, &whackSelectState::type) > 0;
}

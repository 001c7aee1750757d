/*
 * Deals sixteen cards as eight pairs and runs the memory game on them. The pack is filled first,
 * then each card on the table draws an entry from it at random. A tap starts a try or completes
 * it, the cards themselves judge it and lower the shared score, and update watches for a score of
 * 0 or a table that is all face up.
 */
#include "arcade_games/card_memory/MiniGameCardMemoryLayer.h"

#include "Engine.h"
#include "arcade/MiniGamePurchasePopLayer.h"
#include "arcade/MiniGameUtil.h"
#include "core/DesignSize.h"

#include <algorithm>

using namespace engine;
using namespace card_memory;
using CardState = MiniGameCardItem::State;

namespace {

constexpr Size kCell{125, 165};
constexpr int kCardsZ = 3;
constexpr int kGemPopUpZ = 50;
constexpr int kGemPrice = 300;

bool isFaceUp(const MiniGameCardItem* card) { return card->getState() == CardState::FaceUp; }
bool isFaceDown(const MiniGameCardItem* card) { return card->getState() == CardState::FaceDown; }

} // namespace

Scene* MiniGameCardMemoryLayer::scene() {
    auto* game = create();
    auto* scene =
        game->stage({.background = MiniGameUtil::getUICommonPath("gamebg.png"), .backgroundZ = 0, .gameZ = 1});
    game->initCountDownLayer();
    return scene;
}

bool MiniGameCardMemoryLayer::init() {
    // The score is static, shared with the cards, so it would otherwise carry over from the run
    // before.
    score = kStartScore;
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    return MiniGameRun::init();
}

bool MiniGameCardMemoryLayer::bTypeSelected(int group) { return std::ranges::count(cardMemoryPicTypeArry, group) > 0; }

bool MiniGameCardMemoryLayer::bPicSelected(picType type, int count) const {
    const std::size_t wholePairs = std::clamp(count, 0, kCardCount) / 2;
    return std::ranges::count(std::span(pack).first(2 * wholePairs), type, &CarTpye::type) > 0;
}

void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    cardMemoryPicTypeArry.fill(kNoGroup);
    for (std::size_t pair = 0; pair < kPairCount; ++pair) {
        int group = randomBelow(kGroupCount);
        // Eight pairs draw from nine groups, so a free group is always left and the loop can end.
        // Slots not yet filled hold kNoGroup, which no draw gives.
        while (bTypeSelected(group)) {
            group = randomBelow(kGroupCount);
        }
        cardMemoryPicTypeArry[pair] = group;
        const int variant = randomBelow(100) <= 50 ? 1 : 0;
        // Both cards of a pair get the same type: group 3 with variant 1 gives type 7, and pair 2
        // fills entries 4 and 5. Writing whole entries also clears their used marks.
        pack[2 * pair] = pack[2 * pair + 1] = {.type = 2 * group + variant};
    }
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    Menu* menu = addMenu(this, {}, kCardsZ);
    const std::string back = MiniGameCardItem::backPicture();
    // The first card's centre lies one and a half cells left of and above the middle of the grid,
    // which is 187.5 and 247.5 units.
    const Vec2 topLeft = kMiniGameSizeDevice.at(0.5F, 0.4F) + kCell.at(1 - kSide, kSide - 1) * 0.5F;
    for (int index = 0; index < kCardCount; ++index) {
        auto* card = MiniGameCardItem::createCardItem(
            back, back, back, handler(this, &MiniGameCardMemoryLayer::selectCardItemMenuCallFunc));
        card->setTag(index + 1);
        initCardInfo(card);
        const int row = index / kSide;
        cards.push_back(place(menu, card, topLeft + kCell.at(index % kSide, -row)));
    }
}

void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    std::vector<CarTpye*> left;
    for (CarTpye& entry : pack) {
        if (!entry.used) {
            left.push_back(&entry);
        }
    }
    // There must be an entry left to draw. The sixteen calls use up the sixteen entries exactly.
    CarTpye* dealt = left[randomBelow(static_cast<int>(left.size()))];
    dealt->used = true;
    card->initCardPicType(dealt->type);
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(Ref* sender) {
    auto* card = static_cast<MiniGameCardItem*>(sender);
    // This also ignores a second tap on the first card, so a card is never paired with itself.
    if (!isFaceDown(card)) {
        return;
    }
    // A finished try is cleared only by the next tap on a card that is face down. Until it is
    // settled, both pointers stay set and a third card is ignored.
    if (isTrySettled()) {
        firstCard = secondCard = nullptr;
    }
    if (!firstCard) {
        firstCard = card;
        card->turnFrontWithPreItem(nullptr);
    } else if (!secondCard) {
        secondCard = card;
        card->turnFrontWithPreItem(firstCard);
    }
}

bool MiniGameCardMemoryLayer::isTrySettled() const {
    if (!secondCard) {
        return false;
    }
    // A pair comes to rest face up and a mismatch face down, so two cards still turning, or
    // waiting to be judged, do not count as settled.
    const auto isAtRest = firstCard->isPair(secondCard) ? isFaceUp : isFaceDown;
    return isAtRest(firstCard) && isAtRest(secondCard);
}

void MiniGameCardMemoryLayer::update(float /*seconds*/) {
    if (!isPlaying()) {
        return;
    }
    showScore();
    // Only one try runs at a time and costs at most one point, so the score meets 0 exactly. A
    // mismatched card leaves FaceUp in the same step that judges it, so it cannot complete the
    // table here.
    if (score == 0 || std::ranges::all_of(cards, isFaceUp)) {
        showGameOver();
    }
}

void MiniGameCardMemoryLayer::restMenu() {
    parent()->addChild(MiniGamePurchasePopLayer::scene(kGemPrice, this), kGemPopUpZ);
}

/*
 * Turns a card over and back and settles a try. The scene's layer hands the second card a pointer
 * to the first; once the second has been seen, it compares the two and, on a mismatch, takes a
 * point and turns both back. The state changes along the way tell the layer which cards can be
 * chosen.
 */
#include "arcade_games/card_memory/MiniGameCardItem.h"

#include "Engine.h"
#include "arcade/MiniGameUtil.h"
#include "arcade_games/card_memory/MiniGameCardMemoryLayer.h"

using namespace engine;

namespace {

constexpr float kHalfTurnSeconds = 0.3F;
constexpr float kLookSeconds = 0.5F;

} // namespace

std::string MiniGameCardItem::backPicture() { return MiniGameUtil::getCardMemoryPath("p19.png"); }

MiniGameCardItem* MiniGameCardItem::createCardItem(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, MenuCallback callback) {
    auto* card = engine::create<MiniGameCardItem>(ButtonPictures{normal, selected, disabled}, std::move(callback));
    card->initSprite();
    return card;
}

void MiniGameCardItem::initSprite() {
    state = State::FaceDown;
    previousCard = nullptr;
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previous) {
    previousCard = previous;
    state = State::Turning;
    // Types count from 0 and pictures from 1, so type 7 shows p8.png. The turn and the look take
    // 0.3 + 0.3 + 0.5 = 1.1 seconds.
    run(flipTo(MiniGameUtil::getCardMemoryPath(format("p%d.png", type + 1))), wait(kLookSeconds), [this] {
        // Set before judging, because a mismatch moves the state on to Turning.
        state = State::FaceUp;
        judgeTry();
    });
}

void MiniGameCardItem::judgeTry() {
    if (previousCard && !isPair(previousCard)) {
        --MiniGameCardMemoryLayer::score;
        previousCard->turnBack();
        turnBack();
    }
}

void MiniGameCardItem::turnBack() {
    state = State::Turning;
    run(flipTo(backPicture()), [this] { state = State::FaceDown; });
}

Action* MiniGameCardItem::flipTo(const std::string& picture) {
    // The picture changes while the card is at its narrowest, a fifth of its width, which makes
    // the swap look like a turn.
    const auto showOtherSide = [this, picture] { setPictures({picture, picture, pictures().disabled}); };
    return sequence(scaleTo(kHalfTurnSeconds, 0.2F, 1), showOtherSide, scaleTo(kHalfTurnSeconds, 1));
}

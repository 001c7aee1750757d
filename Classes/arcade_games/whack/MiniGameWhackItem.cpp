/*
 * Takes one mole through its round: hidden and free, booked with a type, climbing, risen and open
 * to taps, and gone again. A mole left alone sinks by itself. A hit one runs two animations side
 * by side, its own fade and the pop-up of the reward, and is done when the later of them ends.
 * Both ways lead to `initSprite`, which frees the mole for another wave.
 */
#include "arcade_games/whack/MiniGameWhackItem.h"

#include "arcade/MiniGameParts.h"
#include "arcade_games/whack/MiniGameWhackBooLayer.h"

using namespace engine;
using namespace whack;

namespace {

constexpr float kClimbSeconds = 0.3F;
constexpr float kBeatSeconds = 0.1F;

// The pop-up of a hit.
constexpr float kPopUpLevel = 0.8F; // Of the item's height.
constexpr Vec2 kPopUpDrift{0, 70};
constexpr float kDriftSeconds = 0.3F;
constexpr float kReadSeconds = 0.5F;

constexpr auto pathOf = MiniGameUtil::getWhackBooPath;

} // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, MenuCallback callback) {
    auto* item = engine::create<MiniGameWhackItem>(ButtonPictures{normal, selected, disabled}, std::move(callback));
    item->initSprite();
    return item;
}

void MiniGameWhackItem::initSprite() {
    state = State::Hidden;
    // `None` is what frees the mole for booking. The lines below undo the position, opacity and
    // scale that a climb or a hit has left.
    type = whackType::None;
    setVisible(false);
    setPosition(initialPosition);
    setOpacity(kOpaque);
    setScale(0); // At full size it would stick out below its hill as it starts to rise.
}

void MiniGameWhackItem::initCardPicType(whackType newType) {
    type = newType;
    firstTapPending = true;
}

void MiniGameWhackItem::showPicture(const std::string& name) {
    setPictures({pathOf(name), pathOf(name), pictures().disabled});
}

void MiniGameWhackItem::goOut(Vec2 offset, int elapsedSeconds) {
    setVisible(true);
    state = State::Moving;
    // One step after the other: climb, become tappable, stay, then sink. `Risen` is set once the
    // climb has ended, so a mole on its way up cannot be hit.
    run(together(scaleTo(kClimbSeconds, 1), moveBy(kClimbSeconds, offset)),
        handler(this, &MiniGameWhackItem::goOutCallBack), wait(staySeconds(type, elapsedSeconds)),
        handler(this, &MiniGameWhackItem::goOutCallBackEnd));
}

void MiniGameWhackItem::goIn(Vec2 offset) {
    state = State::Moving;
    run(together(scaleTo(kClimbSeconds, 0), moveBy(kClimbSeconds, offset)),
        handler(this, &MiniGameWhackItem::goInCallBack));
}

void MiniGameWhackItem::loseHelmet() {
    firstTapPending = false;
    // Just the picture changes; the type stays `GuardedCoin`, so the next tap is paid as one.
    showPicture(pictureOf(whackType::Coin));
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    if (type == whackType::Bomb) {
        displayBoomAction();
    } else {
        swellAndFade(1.4F);
    }
}

void MiniGameWhackItem::displayBoomAction() {
    showPicture("boom.png");
    // The blast grows from nothing rather than from the mole's size.
    setScale(0);
    swellAndFade(1.1F);
}

void MiniGameWhackItem::swellAndFade(float scale) {
    state = State::Moving;
    hitAnimationDone = false;
    // Drops the pending stay and descent, which would otherwise hide the mole in the middle of the
    // hit.
    stopAllActions();
    run(scaleTo(kBeatSeconds, scale), scaleTo(kBeatSeconds, 1), fadeOut(kBeatSeconds),
        handler(this, &MiniGameWhackItem::bSelectedAndFadeOutCallBack));
}

void MiniGameWhackItem::displayScore() {
    const Reward& reward = rewardFor(type);
    MiniGameWhackBooLayer::score += reward.points;

    Node* popUp = addChild(Node::create());
    if (reward.seconds == 0) {
        addPoints(popUp, reward.points);
    } else {
        addSeconds(popUp, reward.seconds);
    }
    pointsShown = false;
    // A plain node does not pass its opacity on, so each picture fades by itself.
    popUp->walk(Walk::All, [](Node& part) { part.run(wait(kDriftSeconds + kReadSeconds), fadeOut(kBeatSeconds)); });
    // The pop-up goes after 0.3 + 0.5 + 0.1 = 0.9 seconds, just as its pictures finish fading.
    popUp->run(moveBy(kDriftSeconds, kPopUpDrift), wait(kReadSeconds + kBeatSeconds),
               [this, popUp] { displayScoreEndCallBack(popUp); });
}

void MiniGameWhackItem::addPoints(Node* popUp, int points) const {
    auto* label = place(popUp, MiniGameImageLabelSprite::node(), size().at(0.5F, kPopUpLevel));
    label->mapDigits(pathOf("h_"));
    label->showNumber(points, GlyphAlignment::Centre);
}

void MiniGameWhackItem::addSeconds(Node* popUp, int seconds) const {
    auto* clock = minigame::addPicture(popUp, "clock.png", {}, {.scale = 0.8F});
    clock->setPosition(size().at(0.5F, kPopUpLevel) - clock->size().at(0.5F, 0));

    const std::string plus = pathOf("jia.png");
    const Vec2 start = size().at(0.45F, kPopUpLevel) - SpriteFrame(plus).rect.size().at(0, 0.5F);
    auto* label = place(popUp, MiniGameImageLabelSprite::node(), start);
    label->mapDigits(pathOf(""));
    label->mapTextWithImageName("+", plus);
    label->mapTextWithImageName("-", pathOf("jian.png"));
    label->mapTextWithImageName("s", pathOf("s.png"));
    // The plus flag writes the sign in either case: 5 becomes +5s and -5 becomes -5s.
    label->setTextWithSpace(format("%+ds", seconds), 0, GlyphSource::File, GlyphAlignment::Left);
}

void MiniGameWhackItem::bSelectedAndFadeOutCallBack() {
    hitAnimationDone = true;
    hideOnceAllIsShown();
}

void MiniGameWhackItem::displayScoreEndCallBack(Node* popUp) {
    pointsShown = true;
    popUp->removeFromParent();
    hideOnceAllIsShown();
}

void MiniGameWhackItem::hideOnceAllIsShown() {
    // The fade takes 0.3 seconds and the pop-up 0.9. The pop-up is the mole's child, so hiding the
    // mole after the fade would cut it short.
    if (hitAnimationDone && pointsShown) {
        initSprite();
    }
}

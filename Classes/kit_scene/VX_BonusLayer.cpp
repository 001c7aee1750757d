#include "kit_scene/VX_BonusLayer.h"

#include "core/Coins.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"
#include "kit_scene/PXUtilities.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFirstBoxTag = 10;
constexpr float kWaitingBoxScale = 0.6F;
/// The boxes stand on the hall's counter, in front of the mother: like her, as high above the foot of a tall screen
/// as of the least one.
constexpr float kBoxHeight = 0.3F * kBaseDesignSize.height;
/// The chosen box opens lower on the counter, at its full size, so that the box and the coins that rise from its lid
/// stay under her chin: she is seen with the gift on every screen.
constexpr float kOpenedBoxHeight = 0.18F * kBaseDesignSize.height;

/// How far across the window a box stands.
constexpr float shareOfWidth(int box, int boxCount) {
    switch (boxCount) {
    case 1:
        return 0.5F;
    case 2:
        return box == 0 ? 0.3F : 0.7F;
    default:
        return 0.25F * (box + 1);
    }
}

SpriteFrame bonusPicture(const char* name) { return PXUtilities::getBonusPath(name); }

SpriteFrame closedBox() { return bonusPicture("box1.png"); }

} // namespace

int VX_BonusLayer::createRandomInt(int min, int max) { return randomBetween(min, max); }

bool VX_BonusLayer::init() {
    addShadedBlocker(this);
    boxLayer = place(this, Layer::create(), {}, {.z = 1, .scale = 0.3F});
    boxLayer->run(scaleTo(0.3F, 1));
    addSprite(boxLayer, bonusPicture("sbox.png"), kSizeDevice.at(0.5F, 0.76F));
    InitBox();
    return true;
}

void VX_BonusLayer::InitBox() {
    auto* menu = addMenu(boxLayer);
    for (int i = 0; i < boxCount; ++i) {
        auto* box = place(menu, MenuItemImage::create({closedBox()}, handler(this, &VX_BonusLayer::OpenBox)),
                          {shareOfWidth(i, boxCount) * kSizeDevice.width, kBoxHeight}, {.scale = kWaitingBoxScale});
        box->setTag(kFirstBoxTag + i);
        boxes.push_back(box);
    }
    setBoxesEnabled(false);

    const float left = (windowSize().width - kSizeDevice.width) / 2;
    boxLayer->setPosition({left, -kSizeDevice.height});
    boxLayer->run(moveTo(0.5F, {left, 0}), [this] { layerEnterActionEnd(); });
}

void VX_BonusLayer::layerEnterActionEnd() { setBoxesEnabled(true); }

void VX_BonusLayer::setBoxesEnabled(bool enabled) {
    for (MenuItem* box : boxes) {
        box->setEnabled(enabled);
    }
}

void VX_BonusLayer::OpenBox(Ref* sender) {
    auto* chosen = static_cast<Node*>(sender);
    chosenTag = chosen->tag();
    chosen->setVisible(false);
    setBoxesEnabled(false);

    openedBox = addSprite(boxLayer, closedBox(), chosen->position(), {.scale = kWaitingBoxScale});
    openedBox->run(together(moveTo(0.5F, {kSizeDevice.width / 2, kOpenedBoxHeight}), scaleTo(0.5F, 1)), wait(0.2F),
                   [this] { boxMoveEnd(); });

    prize = timed_bonus::prizeFor(settings().getInt(timed_bonus::kClaimsKey), createRandomInt(1, 100));
    // Paid with the claim, at the tap: a child who leaves before the box has opened keeps the gift.
    coins::earn(prize.coins, CountDownAgain);
}

void VX_BonusLayer::CountDownAgain() {
    settings().set(setting::kBonusStartTime, static_cast<double>(currentTime()));
    settings().save(timed_bonus::kClaimsKey, settings().getInt(timed_bonus::kClaimsKey) + 1);
    postNotification(notification::kBonusButtonRefresh);
}

void VX_BonusLayer::boxMoveEnd() {
    openedBox->run(animate(0.2F, {closedBox(), bonusPicture(prize.openBox)}), [this] { boxOpenEnd(); });
}

void VX_BonusLayer::boxOpenEnd() {
    addSprite(openedBox, bonusPicture("guang.png"), openedBox->size().centre(), {.opacity = 30})
        ->run(forever(rotateBy(2, 360)));

    const Vec2 aboveBox{kSizeDevice.width / 2 - 50, openedBox->y() + openedBox->height() / 2};
    addBadge()->run(together(moveTo(0.5F, aboveBox), scaleTo(0.5F, 1)), wait(0.3F), [this] { addCoinsMoveEnd(); });
    coins::announce();
}

/// A plus sign, a coin and the amount, still too small to see.
Node* VX_BonusLayer::addBadge() {
    auto* plus = addSprite(boxLayer, bonusPicture("jia.png"), openedBox->position() - Vec2{20, 0}, {.scale = 0});
    auto* coin =
        addSprite(plus, bonusPicture("jb.png"), {plus->width() - 16, plus->height() / 2}, {.anchor = anchor::kLeft});

    auto* amount = place(plus, VXImageLabelSprite::node(), coin->position() + Vec2{coin->width() - 20, 0});
    amount->mapDigits(PXUtilities::getBonusPath(""));
    amount->setAnchorPoint(anchor::kLeft);
    amount->setTextWithSpace(std::to_string(prize.coins), -8);
    return plus;
}

void VX_BonusLayer::addCoinsMoveEnd() {
    std::vector missed(timed_bonus::kPrizes.begin(), timed_bonus::kPrizes.end());
    std::erase_if(missed, [this](const timed_bonus::Prize& other) { return other.coins == prize.coins; });
    if (randomBelow(2) == 1) {
        std::ranges::reverse(missed);
    }

    auto next = missed.begin();
    for (MenuItemImage* box : boxes) {
        if (box->tag() != chosenTag && next != missed.end()) {
            box->setPictures({.normal = closedBox(), .disabled = bonusPicture((next++)->openBox)});
        }
    }
    boxLayer->run(wait(2), moveTo(0.5F, kSizeDevice.at(0, 1)), [this] { boxLayerMoveEnd(); });
}

void VX_BonusLayer::boxLayerMoveEnd() { removeFromParent(); }

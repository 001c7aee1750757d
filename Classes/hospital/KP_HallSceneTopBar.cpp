/*
 * Lays out the hall's top bar and keeps its level, price and hint arrows up to date.
 * uiTopCoinBarInit comes first, since addArrows takes its positions from the two buttons made
 * there, and updateMyCoinsLabel needs the arrows in turn. Clicks on the coin bar and the level-up
 * button open dialogs that get the hall as their delegate, so results come back through its
 * callbacks.
 */
#include "hospital/KP_HallScene.h"

#include "Engine.h"
#include "core/Coins.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "hospital/CoinBar.h"
#include "hospital/TopStrip.h"
#include "kit_sprite/DigitFit.h"
#include "kit_sprite/NumberLabel.h"

using namespace engine;

namespace {

constexpr float kPlateScale = 0.8F;
constexpr float kPlateOverlap = 8; // How far each plate's clear margin reaches past the middle of the window.
constexpr float kRoomForCost = 74;

} // namespace

void KP_HallScene::uiTopCoinBarInit() {
    addAcrossTop(topBarLayer, kAwning, 1)->setVisible(false);
    const float line = CoinBar::lineOf(addAcrossTop(topBarLayer, kTopBar, 1));

    const ButtonPictures onward{"next1.png", "next2.png"};
    const float inset = 0.45F * pictureSize("next1.png").width;
    goInButton = addButton(buttonLayer, onward, handler(this, &KP_HallScene::topbarRightBottonClickCallback),
                           {kSizeDevice.width - inset, line}, {.z = 1, .visible = false});
    backButton = addButton(topBarLayer, onward, handler(this, &KP_HallScene::topbarLeftBottonClickCallback),
                           {inset, line}, {.z = 1, .visible = false});
    // The back button uses the onward pictures, mirrored.
    backButton->setScaleX(-1);

    coinBar = CoinBar::create(CoinBar::kCounting, handler(this, &KP_HallScene::topbarByCoinsClickCallback));
    // This plate ends 8 past the middle and the level plate starts 8 before it, so their frames
    // overlap by 16.
    place(topBarLayer, coinBar, {windowSize().width / 2 + kPlateOverlap, line},
          {.anchor = anchor::kRight, .z = 1, .scale = kPlateScale});
    addLevelBar(line);
}

void KP_HallScene::addLevelBar(float line) {
    levelBar = addSprite(topBarLayer, "dbar1.png", {windowSize().width / 2 - kPlateOverlap, line},
                         {.anchor = anchor::kLeft, .z = 1, .scale = kPlateScale});
    levelLabel = place(levelBar, numberLabel(level, "ul_lv-shuzi", -6, GlyphAlignment::Centre), {62, 40},
                       {.z = 3, .scale = 0.5F});
    levelCaption = addSprite(levelBar, "levelx.png", {66, 76}, {.z = 3});

    levelUpButton = addButton(levelBar, {"lu1.png", "lu2.png"},
                              handler(this, &KP_HallScene::topbarUpLevelClickCallback), {188, levelBar->height() / 2});
    addSprite(levelUpButton, "jinbi.png", {60, 60}, {.z = 3, .scale = 0.5F});
    // The 0 only holds the place until showLevel writes the price. At the top level it stays 0,
    // unseen, because the label hangs from the button that showLevel hides.
    costLabel = place(levelUpButton, numberLabel(0, "up_", -2, GlyphAlignment::Left), {76, 60}, {.z = 3});
    showLevel();
}

void KP_HallScene::showLevel() {
    // No price means that there is no next level. That branch returns early, and the code below it
    // doesn't show the hidden parts again.
    const std::optional<int> price = hospital::levelUpPrice(level);
    if (!price) {
        levelUpButton->setVisible(false);
        levelLabel->setVisible(false);
        levelCaption->setFrame("level_max.png");
        levelCaption->setPosition(levelBar->size().centre());
        return;
    }
    // Passes the label's own spacing back in, so the -6 given at its creation is kept.
    levelLabel->setTextWithSpace(std::to_string(level), levelLabel->getSpace(), GlyphSource::File,
                                 GlyphAlignment::Centre);
    costLabel->setText(std::to_string(*price));
    costLabel->setScale(digitFitScale(*price, "up_0.png", kRoomForCost));
}

void KP_HallScene::addArrows() {
    const float low = goInButton->y() - 0.8F * goInButton->height();
    const float high = goInButton->y() - 0.4F * goInButton->height();
    const auto addArrow = [&](float x) {
        auto* arrow = addSprite(topBarLayer, "ts_tishijiantou.png", {x, low},
                                {.anchor = anchor::kTop, .z = 10, .visible = false});
        // One round takes 0.3 + 0.2 + 0.3 + 0.2 = 1 second. With a button 100 high, the arrow's
        // tip moves between 80 and 40 below the button's y.
        arrow->run(forever(moveTo(0.3F, {x, high}), wait(0.2F), moveTo(0.3F, {x, low}), wait(0.2F)));
        return arrow;
    };
    goInArrow = addArrow(goInButton->x());
    // The button sits inside the level bar, so its x has to pass through world coordinates before
    // it can be used in topBarLayer.
    levelUpArrow = addArrow(topBarLayer->toLocal(levelUpButton->toWorld({})).x + levelUpButton->width() / 2);
}

void KP_HallScene::updateLevelUpArrow() {
    // Priced from the saved level, whereas showLevel uses the level field. A balance equal to the
    // price is enough to show the arrow.
    const std::optional<int> price = hospital::levelUpPrice(hospital::savedLevel());
    levelUpArrow->setVisible(price && *price <= coins::balance());
}

void KP_HallScene::updateMyCoinsLabel(Ref* /*sender*/) {
    coinBar->refresh();
    updateLevelUpArrow();
}

void KP_HallScene::topbarByCoinsClickCallback(Ref* /*sender*/) { KP_PurchaseCoinsLayer::openFor(this); }

void KP_HallScene::topbarUpLevelClickCallback(Ref* /*sender*/) {
    if (level >= hospital::kTopLevel) {
        return;
    }
    updateMyCoinsLabel();
    audio().playEffect(sound::kMainButton);
    // The delegate is set only after the dialog's init has run, so init can't rely on it.
    dialogLayer->addChild(KP_LevelUpDialog::create())->setLevelUpDialogDelegate(this);
}

/*
 * Shows the step from the current level to the next and sells it for coins. init reads the saved
 * level once, and the texts, the price and the purchase all build on that value. Buying removes
 * the panel, then either plays the celebration on popLayer or gives way to the shortage dialog.
 * When the celebration ends, removeAlert takes the dialog away and reports the purchase to the
 * delegate.
 */
#include "hospital/KP_LevelUpDialog.h"

#include "core/Coins.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "hospital/HospitalRules.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "kit_scene/DialogParts.h"
#include "kit_sprite/DigitFit.h"
#include "kit_sprite/NumberLabel.h"

#include <algorithm>

using namespace engine;

namespace {

// Stands for an empty price, so that getUpLevelCoinsNum can return a plain int.
constexpr int kNoPrice = -1;

constexpr float kPriceRoom = 140;
constexpr int kShortageZ = 20;

} // namespace

bool KP_LevelUpDialog::init() {
    level = hospital::savedLevel();
    popLayer = addShadedBlocker(this);
    panel = addGrowingPanel(popLayer, "bar.png", kSizeDevice.at(0.5F, 0.45F));
    addCloseButton(panel, CloseSpot::ByPanelSize, handler(this, &KP_LevelUpDialog::closeAlert));

    // With nothing left to buy, the dialog shows the last step and no button.
    addLevelStep(std::min(level, hospital::kTopLevel - 1));
    if (getUpLevelCoinsNum() != kNoPrice) {
        addBuyButton();
    }
    return true;
}

int KP_LevelUpDialog::getUpLevelCoinsNum() const { return hospital::levelUpPrice(level).value_or(kNoPrice); }

void KP_LevelUpDialog::addLevelStep(int from) {
    const float middle = panel->width() / 2;
    const float row = 574;
    const int to = from + 1;
    addSprite(panel, "lv.png", {middle - 172, row});
    addSprite(panel, "lv.png", {middle + 104, row});
    addSprite(panel, "jiantou.png", {middle, row});
    addSprite(panel, format("l_%d.png", from), {middle - 104, row});
    addSprite(panel, format("l_%d.png", to), {middle + 182, row});

    addSprite(panel, format("z%d.png", to), {middle, 307});
    addSprite(panel, format("l%d.png", to), {middle, 384});
    addSprite(panel, "ul.png", {middle, 444}, {.anchor = anchor::kBottom});
}

void KP_LevelUpDialog::addBuyButton() {
    const float middle = panel->width() / 2;
    const int price = getUpLevelCoinsNum();
    addButton(panel, {"enniu1.png", "enniu2.png"}, handler(this, &KP_LevelUpDialog::doneAlert), {middle, 144});
    addSprite(panel, "lu.png", {middle, 114});
    addSprite(panel, "anniu1-jb.png", {middle - 104, 170}, {.anchor = anchor::kLeft});
    // digitFitScale picks the scale for the price's digits and the room of 140 beside the coin.
    place(panel, numberLabel(price, "anniu1-shuzi", -2, GlyphAlignment::Left), {middle - 44, 170},
          {.z = 3, .scale = digitFitScale(price, "anniu1-shuzi0.png", kPriceRoom)});
}

// Relies on there being a price: its button is added only when getUpLevelCoinsNum finds one.
void KP_LevelUpDialog::doneAlert(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // The clicked button is a child of the panel. The panel field is a RefPtr, so both outlive
    // this removal while the handler is still running.
    panel->removeFromParent();

    const int price = getUpLevelCoinsNum();
    // Only the saved level goes up. The level field keeps its old value, which is why celebrate
    // shows level + 1.
    bought = coins::spend(price, [this] { settings().set(setting::kHospitalLevel, level + 1); });
    if (!bought) {
        // The whole dialog goes before the shortage is shown, and the delegate isn't called on
        // this path.
        removeFromParent();
        KP_CoinsNotEnoughDialog::showShortage(price, kShortageZ);
        return;
    }
    celebrate();
}

void KP_LevelUpDialog::celebrate() {
    const Vec2 offStage = kSizeDevice.at(0, 1.5F);
    // Enters from 1.5 screen heights below, rests at the origin, and leaves to 1.5 heights above:
    // 0.4 + 1.5 + 0.4 = 2.3 seconds in all.
    auto* celebration = place(popLayer, Layer::create(), -offStage, {.z = 10});
    addSprite(celebration, "level.png", kSizeDevice.at(0.5F, 0.7F), {.z = 10});
    // One full turn every 2 seconds, behind the title and the number, which have z 10.
    addSprite(celebration, "guang.png", kSizeDevice.centre(), {.z = 9})->run(forever(rotateBy(2, 360)));
    place(celebration, numberLabel(level + 1, "ul_lv-dshuzi", -22, GlyphAlignment::Centre), kSizeDevice.centre(),
          {.z = 10});
    celebration->run(moveTo(0.4F, {}), wait(1.5F), moveTo(0.4F, offStage), [this] { removeAlert(); });
}

void KP_LevelUpDialog::removeAlert() {
    removeFromParent();
    if (delegate && bought) {
        delegate->upLevelSuccess();
    } else if (delegate) {
        delegate->closeUpLevelDialog();
    }
}

void KP_LevelUpDialog::closeAlert(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    removeFromParent();
}

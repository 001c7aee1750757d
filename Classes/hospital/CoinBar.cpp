/*
 * Draws the balance plate and keeps its digits in step with coins::balance(). The constructor and
 * refresh() both end in show(), which sets spacing, text and scale anew. Nothing here watches the
 * balance, so the owner has to call refresh().
 */
#include "hospital/CoinBar.h"

#include "Engine.h"
#include "core/Coins.h"
#include "kit_scene/PXUtilities.h"
#include "kit_sprite/DigitFit.h"

using namespace engine;

namespace {

constexpr float kRoomForDigits = 76; // Between the coin and the plus button.

} // namespace

CoinBar* CoinBar::create(const Style& style, MenuCallback onPlus) {
    return engine::create<CoinBar>(style, std::move(onPlus));
}

CoinBar::CoinBar(const Style& style, MenuCallback onPlus)
    : Sprite("dbar1.png"), style(style), label(PXUtilities::font_gk_number()) {
    addSprite(this, "jinbi.png", {54, height() / 2});
    plus = addButton(this, {"jia1.png", "jia2.png"}, std::move(onPlus), {style.plusX, style.plusHeight * height()});
    place(this, label, {88, height() / 2}, {.z = 3});
    label->setAnchorPoint(anchor::kLeft);
    // The first balance takes 0 seconds in either style; `countSeconds` is for refresh() alone.
    show(0, 0.8F);
}

// An unscaled bar 100 high, with its bottom at 500, gives 560.
float CoinBar::lineOf(const Node* topBar) { return topBar->toParentTransform().apply(topBar->size().at(0, 0.6F)).y; }

void CoinBar::refresh() { show(style.countSeconds, 0.9F); }

void CoinBar::show(float countSeconds, float roomyScale) {
    const int balance = coins::balance();
    label->setSpace(style.digitSpace);
    label->setText(std::to_string(balance), countSeconds);
    label->setScale(digitFitScale(balance, "ul_lv-shuzi0.png", kRoomForDigits, roomyScale));
}

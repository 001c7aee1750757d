/*
 * Shows one of two panels, chosen by `notEnough` in init(): an offer with a picture and a price,
 * or a notice that leads to MiniGameMainPage. Every button goes through clickClose(), so the
 * delegate hears of the closing before anything else happens. An unlock then either spends the
 * price and reports the tool, or opens the notice on the running scene.
 */
#include "hospital/KP_CoinsNotEnoughDialog.h"

#include "arcade/MiniGameMainPage.h"
#include "core/Coins.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"
#include "kit_scene/PXUtilities.h"
#include "kit_sprite/DigitFit.h"

using namespace engine;

namespace {

constexpr float kTitleRow = 486;
constexpr float kPriceRow = 252;
constexpr float kButtonRow = 118;
constexpr int kShortageZ = 52;

} // namespace

// The notice draws neither price nor tool picture and gets no delegate, so closing it reports to
// no one.
void KP_CoinsNotEnoughDialog::showShortage(int price, int z) {
    director().runningScene()->addChild(create(true, price, "", 0), z);
}

KP_CoinsNotEnoughDialog::KP_CoinsNotEnoughDialog(bool notEnough, int price, std::string toolPicture, int toolId)
    : notEnough(notEnough), price(price), toolPicture(std::move(toolPicture)), toolId(toolId) {}

bool KP_CoinsNotEnoughDialog::init() {
    auto* panel = addGrowingPanel(addShadedBlocker(this), "jbbar.png", kSizeDevice.centre());
    if (notEnough) {
        addShortageNotice(panel);
    } else {
        addOffer(panel);
    }
    addCloseButton(panel, CloseSpot::ByButtonSize, handler(this, &KP_CoinsNotEnoughDialog::clickClose));
    return true;
}

void KP_CoinsNotEnoughDialog::addShortageNotice(Node* panel) {
    const float middle = panel->width() / 2;
    addSprite(panel, "tips.png", {middle, kTitleRow});
    addSprite(panel, "uk_zi.png", {middle, 350});
    addButton(panel, {"uk_fc1.png", "uk_fc2.png"}, handler(this, &KP_CoinsNotEnoughDialog::clickGetCoins),
              {middle, kButtonRow});
}

void KP_CoinsNotEnoughDialog::addOffer(Node* panel) {
    const float middle = panel->width() / 2;
    addSprite(panel, "ut.png", {middle, kTitleRow});
    addButton(panel, {"unlock1.png", "unlock2.png"}, handler(this, &KP_CoinsNotEnoughDialog::clickUnlock),
              {middle, kButtonRow});
    addSprite(panel, toolPicture, {middle, 370}, {.scale = 0.7F});

    const float coinWidth = pictureSize("jinbi.png").width;
    addSprite(panel, "jinbi.png", {middle - 0.6F * coinWidth, kPriceRow});
    // With a coin 50 wide, the coin stands 30 left of the middle, and the digits start 5 right of
    // it and have 100 to fit in.
    auto* label = place(panel, PXUtilities::font_gk_number(), {middle + 0.1F * coinWidth, kPriceRow},
                        {.scale = digitFitScale(price, "ul_lv-shuzi0.png", std::trunc(2 * coinWidth), 0.8F)});
    label->setAnchorPoint(anchor::kLeft);
    label->setText(std::to_string(price));
}

void KP_CoinsNotEnoughDialog::clickClose(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    if (delegate) {
        delegate->onToolClosePurchaseCoins();
    }
    removeFromParent();
}

void KP_CoinsNotEnoughDialog::clickUnlock(Ref* sender) {
    clickClose(sender);
    // A balance equal to the price is enough: at a price of 60, 60 coins will do and 59 open the
    // notice.
    if (coins::balance() < price) {
        showShortage(price, kShortageZ);
    } else if (delegate) { // With no one to hand the tool to, nothing is taken.
        coins::spend(price, [this] { delegate->onToolPurchaseSucceeded(toolId); });
    }
}

void KP_CoinsNotEnoughDialog::clickGetCoins(Ref* sender) {
    clickClose(sender);
    // Pushed rather than replaced, so the scene under the dialog is kept for the return.
    director().pushScene(MiniGameMainPage::scene(4, true));
}

/*
 * Shows the offer of coins for a video, and records what the video is to pay before asking for it.
 */
#include "dialogs_alt/UI_PurchaseCoinsLayer.h"

#include "bridge/ZQAD.h"
#include "core/GameSharedService.h"
#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

bool UI_PurchaseCoinsLayer::init() {
    auto* panel = alt_dialog::addShadedPanel(this, "ui_azjmb.png");
    const float middle = panel->width() / 2;
    alt_dialog::addCross(panel, {535, 505}, handler(this, &UI_PurchaseCoinsLayer::goBack));
    addSprite(panel, "ui_azwz.png", {middle, 342});
    addButton(panel, {"ui_get_1.png", "ui_get_2.png"}, handler(this, &UI_PurchaseCoinsLayer::clickGetByVideoCallback),
              {middle, 128});
    return true;
}

void UI_PurchaseCoinsLayer::goBack(Ref* /*sender*/) {
    alt_dialog::playClick();
    // The delegate may be null, as it is when UI_NotEnoughDialog opens this layer.
    if (delegate) {
        delegate->coinsLayerFinished();
        delegate->coinsLayerClosed();
    }
    removeFromParent();
}

void UI_PurchaseCoinsLayer::clickGetByVideoCallback(Ref* /*sender*/) {
    alt_dialog::playClick();
    // Set before the request, so that the reward is already known when the video ends.
    GameSharedService::getGameInstance()->unityAdsRewardType = GameSharedService::kRewardCoins;
    ZQAD::showUnityAds();
}

/*
 * Offers the mini-games as a way to get coins, in a dialog laid over the running scene. openFor
 * adds it there, the get button pushes the mini-game page on top, and goBack reports to the
 * delegate and removes the dialog.
 */
#include "hospital/KP_PurchaseCoinsLayer.h"

#include "arcade/MiniGameMainPage.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"

using namespace engine;

void KP_PurchaseCoinsLayer::openFor(KP_PurchaseCoinsDelegate* delegate) {
    constexpr int kDialogZ = 12;
    audio().playEffect(sound::kMainButton);
    director().runningScene()->addChild(create(delegate), kDialogZ);
}

bool KP_PurchaseCoinsLayer::init() {
    auto* panel = addSprite(addShadedBlocker(this), "bar_mm.png", kSizeDevice.at(0.5F, 0.45F));
    const float middle = panel->width() / 2;
    addCloseButton(panel, CloseSpot::ByPanelSize, handler(this, &KP_PurchaseCoinsLayer::goBack));
    addSprite(panel, "fc.png", {middle, 466});
    addSprite(panel, "zi.png", {middle, 342});
    addButton(panel, {"get1.png", "get2.png"}, handler(this, &KP_PurchaseCoinsLayer::clickGetCallback), {middle, 160});
    return true;
}

void KP_PurchaseCoinsLayer::goBack(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    // The delegate may be null. It is called while the layer is still in the scene; removal comes
    // last, as it may free this object.
    if (delegate) {
        delegate->onPurchaseSucceeded();
        delegate->onClosePurchaseCoins();
    }
    removeFromParent();
}

void KP_PurchaseCoinsLayer::clickGetCallback(Ref* /*sender*/) {
    audio().playEffect(sound::kSubButton);
    director().pushScene(MiniGameMainPage::scene(4, true));
}

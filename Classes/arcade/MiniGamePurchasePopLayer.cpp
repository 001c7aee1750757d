/*
 * Shows the gem balance beside the price of an unlock and offers three ways out: close, play for
 * more gems, or buy. The balance is read once in init for display, and again when the player buys.
 * All three ways end in close, which removes the whole pop-up.
 */
#include "arcade/MiniGamePurchasePopLayer.h"

#include "arcade/MiniGameMainPage.h"
#include "arcade/MiniGameParts.h"

using namespace engine;
using namespace minigame;

Scene* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    auto* layer = create();
    layer->price = price;
    layer->delegate = delegate;
    // The price and the delegate must be in place by now: initInfo draws the price and compares
    // the gems with it. That is why this is not part of init, which runs inside create().
    layer->initInfo();
    return popUpScene(layer);
}

bool MiniGamePurchasePopLayer::init() {
    gems = settings().getInt(kGemsKey);
    shade = addBlocker(this);
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    shade->setOpacity(kOpaque);
    // The shade starts at kOpaque and settles at kShadeOpacity within half a second.
    shade->run(fadeTo(0.5F, kShadeOpacity));

    auto* panel = addPanel(shade, "mb.png");
    addPicture(panel, "ZI2.png", panel->size().at(0.5F, 0.84F));
    auto* balance = addPicture(panel, "tiao1.png", panel->size().at(0.5F, 0.76F));
    addNumber(balance, "hs_", gems, balance->size().at(0.55F, 0.2F));
    auto* offer = addPicture(panel, "ZI1.png", panel->size().at(0.5F, 0.58F));
    addNumber(offer, "time_", price, offer->size().at(0.65F, 0.54F));
    addButtons(panel);
}

void MiniGamePurchasePopLayer::addButtons(Sprite* panel) {
    addCloseButton(panel, handler(this, &MiniGamePurchasePopLayer::closeCallback));
    addButton(panel, buttonPictures("play1.png", "play2.png"), handler(this, &MiniGamePurchasePopLayer::playCallback),
              panel->size().at(0.5F, 0.4F));

    ButtonPictures unlock = buttonPictures("unlock1.png", "unlock2.png");
    unlock.disabled = MiniGameUtil::getUICommonPath("unlock3.png");
    // Having exactly the price is enough: with 50 gems and a price of 50 the button works, with 49
    // it is disabled and shows the third picture.
    addButton(panel, unlock, handler(this, &MiniGamePurchasePopLayer::unlockCallback), panel->size().at(0.5F, 0.2F))
        ->setEnabled(gems >= price);
}

void MiniGamePurchasePopLayer::close() {
    playButtonSound();
    parent()->removeFromParent();
}

void MiniGamePurchasePopLayer::playCallback(Ref* /*sender*/) {
    director().pushScene(MiniGameMainPage::scene(4, false));
    close();
}

// The gems are read again at this moment, so that no stale balance is written back; they and whatever the delegate
// saves for the unlock are one commit. With no one to hand the unlock to, nothing is taken.
void MiniGamePurchasePopLayer::unlockCallback(Ref* /*sender*/) {
    if (const int balance = settings().getInt(kGemsKey); delegate && balance >= price) {
        settings().asOneCommit([&] {
            settings().set(kGemsKey, balance - price);
            delegate->purchaseFinished(nullptr);
        });
    }
    // The pop-up closes whether or not a sale took place; the delegate hears only of a sale.
    close();
}

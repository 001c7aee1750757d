/*
 * Adds the privacy, gift and battery buttons and answers their taps. The privacy and battery taps
 * go straight to ZQSpread, while the gift pushes a scene built by the function that setMiniGameHub
 * stored.
 */
#include "kit_scene/PXIAPScene.h"

#include "Engine.h"
#include "bridge/ZQSpread.h"
#include "kit_scene/Motions.h"
#include "kit_scene/PXUtilities.h"

using namespace engine;

namespace {

// Shared by all screens, and null until setMiniGameHub is called.
PXIAPScene::MiniGameHub miniGameHub = nullptr;

/// It pops up from almost nothing, then throbs to catch the eye.
MenuItem* addThrobbingButton(Layer* layer, const char* picture, MenuCallback callback) {
    auto* button = addButton(layer, {picture}, std::move(callback), {}, {.scale = 0.1F});
    button->run(throbForever());
    return button;
}

} // namespace

void PXIAPScene::setMiniGameHub(MiniGameHub hub) { miniGameHub = hub; }

MenuItem* PXIAPScene::addPrivacyPolicyButton(Node* parent) {
    // The button calls back into this screen even when another node is its parent, so it must not
    // outlive the screen.
    return addButton(parent, {"common/privacy.png"}, [this](Ref*) { showPrivacyPolicy(); });
}

void PXIAPScene::showPrivacyPolicy() { ZQSpread::showPrivacyPolicy(); }

MenuItem* PXIAPScene::addMiniGameButton(Layer* layer) {
    auto* gift = addThrobbingButton(layer, "common/ui_gift.png", handler(this, &PXIAPScene::showMiniGames));
    // Adding the gift also cuts off any sound effect still playing.
    audio().stopAllEffects();
    return gift;
}

void PXIAPScene::showMiniGames(Ref* /*sender*/) {
    if (!miniGameHub) {
        reportProblem("The gift has no mini-game hub to open");
    } else if (!PXUtilities::doWithTiLiNotEnough()) {
        audio().stopAllEffects();
        // Pushed rather than replaced, so the current screen waits underneath.
        director().pushScene(miniGameHub(4, false));
    }
}

MenuItem* PXIAPScene::addBatteryButton(Layer* layer) {
    return addThrobbingButton(layer, "ui_battery_icon.png", handler(this, &PXIAPScene::showBatteryAlert));
}

void PXIAPScene::showBatteryAlert(Ref* /*sender*/) { ZQSpread::showChargingBoostAlert(); }

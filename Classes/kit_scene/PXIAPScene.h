#pragma once

#include "kit_scene/PXKeyPadScence.h"
#include "widgets/MenuItem.h"

/// A hospital screen with three ready-made buttons. Each is added at its parent's origin, for the caller to place.
class PXIAPScene : public PXKeyPadScence {
  public:
    virtual engine::MenuItem* addPrivacyPolicyButton(engine::Node* parent);
    virtual void showPrivacyPolicy();

    /// Builds the mini-game hub, as `MiniGameMainPage::scene` does. The mini-games stand above the kits, so the
    /// game's launch gives it.
    using MiniGameHub = engine::Scene* (*)(int unused, bool keepPropInfo);
    static void setMiniGameHub(MiniGameHub hub);

    /// The gift box that opens the mini-games.
    virtual engine::MenuItem* addMiniGameButton(engine::Layer* layer);
    virtual void showMiniGames(engine::Ref* sender);

    virtual engine::MenuItem* addBatteryButton(engine::Layer* layer);
    virtual void showBatteryAlert(engine::Ref* sender);
};

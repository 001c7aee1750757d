/*
 * Declares the title layer together with the sibling layers that it fills and owns until the scene
 * takes them in.
 */
#pragma once

#include "kit_scene/PXIAPScene.h"

/// The title screen.
class KP_StartScene final : public PXIAPScene {
  public:
    // Use this to show the title: create() alone leaves the layers below outside any scene.
    static engine::Scene* scene();
    static KP_StartScene* create() { return engine::create<KP_StartScene>(); }

    bool init() override;
    void openzenqoClick(engine::Ref* sender);

  private:
    void addCharacters();
    void addLogo();
    void addStartButton();
    void addMusicSwitch();
    void addCornerButtons();

    void toStart(engine::Ref* sender);
    void toMusic(engine::Ref* sender);
    void toMini(engine::Ref* sender);
    void toMore(engine::Ref* sender);

    // These become the scene's children, beside this layer.
    engine::RefPtr<engine::Layer> backgroundLayer;
    // Made along with the object, so that init can add to it straight away.
    engine::RefPtr<engine::Layer> leftCharacterLayer = Layer::create();
    engine::RefPtr<engine::Layer> rightCharacterLayer = Layer::create();
    engine::RefPtr<engine::Layer> gamesLayer = Layer::create();
    engine::RefPtr<engine::Layer> badgeLayer = Layer::create();
    engine::RefPtr<engine::Layer> soundLayer = Layer::create();

    // Not owned here: the menu in soundLayer holds it. Null until addMusicSwitch has run.
    engine::MenuItemImage* musicSwitch = nullptr;
};

#pragma once

#include "hospital/HospitalRules.h"
#include "hospital/KP_LevelUpDialog.h"
#include "hospital/KP_PurchaseCoinsLayer.h"
#include "kit_scene/PXIAPScene.h"
#include "scene/Sprite.h"

class CoinBar;
class Mother;
class VXImageLabelSprite;

/// The hall between two visits. A patient walks up to the desk and asks for one of three rooms, and the top bar
/// sells the level that opens the next door. Every return builds a new hall, with a new patient.
class KP_HallScene final : public PXIAPScene, public KP_PurchaseCoinsDelegate, public VXLevelUpDialogDelegate {
  public:
    static engine::Scene* scene();
    static KP_HallScene* create() { return engine::create<KP_HallScene>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The free gift's button, in the layer's bottom left corner. The hall does not offer it by itself.
    void addBonusButton(engine::Layer* layer);
    void showBonusLayer(engine::Ref* sender);

    void upLevelSuccess() override;
    void closeUpLevelDialog() override { updateMyCoinsLabel(); }
    void onPurchaseSucceeded() override { updateMyCoinsLabel(); }
    void onClosePurchaseCoins() override { updateMyCoinsLabel(); }

  private:
    struct Doorway {
        engine::Sprite* door = nullptr;
        engine::Sprite* glow = nullptr;
        engine::Sprite* sign = nullptr;
        engine::Sprite* lock = nullptr;    // The first door has none.
        engine::Sprite* handles = nullptr; // Only the middle door has them.
    };

    // The visit: KP_HallScene.cpp

    void chooseDoor();
    void admitPatient();
    void peopleEnterSceneEndCallback();
    /// She has said where she wants to go.
    void wordActionCallback();
    /// Go-in.
    void topbarRightBottonClickCallback(engine::Ref* sender);
    /// Back to the title.
    void topbarLeftBottonClickCallback(engine::Ref* sender);
    void peopleInDoorSceneEndCallback();

    // The top bar: KP_HallSceneTopBar.cpp

    void uiTopCoinBarInit();
    void addLevelBar(float line);
    void addArrows();
    void showLevel();
    void updateLevelUpArrow();
    void updateMyCoinsLabel(engine::Ref* sender = nullptr);
    void topbarByCoinsClickCallback(engine::Ref* sender);
    void topbarUpLevelClickCallback(engine::Ref* sender);
    /// The bonus button keeps its own time.
    void bonusButtonRefresh() {}

    // Walls, doors and desk: KP_HallSceneDecor.cpp

    void uiInitSceneBG();
    void addCeiling();
    void addWallsAndDoors();
    void addDoorway(int number, engine::Node* wall, engine::Vec2 foot);
    void addDesk();
    /// Takes the lock off each door that the level has opened, and greys the signs of the rest.
    void showLocks();
    void openChosenDoor();
    Doorway& doorway(int number) { return doorways.at(number - 1); }

    // The patient: KP_HallScenePatient.cpp

    void initPeople_1() { buildPatient(1); }
    void initPeople_2() { buildPatient(2); }
    void initPeople_3() { buildPatient(3); }
    void initPeople_4() { buildPatient(4); }
    void buildPatient(int number);
    void peopleEnterScene();
    void peopleInDoorScene();
    /// Shows her speech bubble.
    void initWord();
    /// One burst of talking; "zui" is the mouth.
    void wordZuiAction(float seconds = 0);
    void removeBubble();

    // These become the scene's children, beside this layer.
    engine::RefPtr<engine::Layer> backgroundLayer;
    engine::RefPtr<engine::Layer> dialogLayer = Layer::create();
    engine::RefPtr<engine::Layer> topBarLayer = Layer::create();
    engine::RefPtr<engine::Layer> buttonLayer = Layer::create();
    engine::RefPtr<engine::Layer> ceilingLayer = Layer::create();
    engine::RefPtr<engine::Layer> deskLayer = Layer::create();
    engine::RefPtr<engine::Layer> middleWallLayer = Layer::create();
    engine::RefPtr<engine::Layer> leftWallLayer = Layer::create();
    engine::RefPtr<engine::Layer> rightWallLayer = Layer::create();

    int level = 1;
    int door = 0;
    std::array<Doorway, hospital::kTopLevel> doorways;

    engine::MenuItem* goInButton = nullptr;
    engine::MenuItem* backButton = nullptr;
    engine::MenuItem* levelUpButton = nullptr;
    CoinBar* coinBar = nullptr;
    engine::Sprite* levelBar = nullptr;
    engine::Sprite* levelCaption = nullptr;
    VXImageLabelSprite* levelLabel = nullptr;
    VXImageLabelSprite* costLabel = nullptr;
    engine::Sprite* goInArrow = nullptr;
    engine::Sprite* levelUpArrow = nullptr;

    Mother* patient = nullptr;
    engine::Sprite* bubble = nullptr;
};

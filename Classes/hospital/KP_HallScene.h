#pragma once

#include "hospital/HallDoor.h"
#include "hospital/HallPatient.h"
#include "hospital/HospitalRules.h"
#include "hospital/KP_LevelUpDialog.h"
#include "hospital/KP_PurchaseCoinsLayer.h"
#include "kit_scene/PXIAPScene.h"
#include "scene/Sprite.h"

#include <optional>

class CoinBar;
class LevelBar;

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
    // The visit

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

    // The patient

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

    // Walls, doors and desk

    void uiInitSceneBG();
    void addCeiling();
    void addWallsAndDoors();
    void addDesk();
    /// Takes the lock off each door that the level has opened, and greys the signs of the rest.
    void showLocks();
    HallDoor& doorway(int number) { return doors.at(number - 1); }

    // The top bar

    void uiTopCoinBarInit();
    void addArrows();
    void updateLevelUpArrow();
    void updateMyCoinsLabel(engine::Ref* sender = nullptr);
    void topbarByCoinsClickCallback(engine::Ref* sender);
    void topbarUpLevelClickCallback(engine::Ref* sender);
    /// The bonus button keeps its own time.
    void bonusButtonRefresh() {}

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
    std::array<HallDoor, hospital::kTopLevel> doors;

    engine::MenuItem* goInButton = nullptr;
    engine::MenuItem* backButton = nullptr;
    CoinBar* coinBar = nullptr;
    LevelBar* levelBar = nullptr;
    engine::Sprite* goInArrow = nullptr;
    engine::Sprite* levelUpArrow = nullptr;

    std::optional<HallPatient> patient;
};

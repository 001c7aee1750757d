#pragma once

#include "kit_scene/PXIAPScene.h"

/// The room introduction: a picture of what waits behind a door, between the hall and the room.
class KP_SelectLevelTipLayer final : public PXIAPScene {
  public:
    /// Door 1 leads to the check-up room, 2 to the delivery room and 3 to the baby-care room.
    static engine::Scene* scene(int door);
    /// Builds the room behind a door. The rooms stand above the hospital, so the game's launch gives them.
    using RoomScene = engine::Scene* (*)();
    static void setRooms(RoomScene checkUp, RoomScene delivery, RoomScene babyCare);

    static KP_SelectLevelTipLayer* create(int door) { return engine::create<KP_SelectLevelTipLayer>(door); }

    explicit KP_SelectLevelTipLayer(int door) : door(door) {}
    bool init() override;

    void clickStart(engine::Ref* sender);
    void goStart(float seconds);
    void goBack(engine::Ref* sender);

  private:
    // These become the scene's children, beside this layer.
    engine::RefPtr<engine::Layer> backLayer = Layer::create();
    engine::RefPtr<engine::Layer> startLayer = Layer::create();

    engine::MenuItem* startButton = nullptr;
    int door;
};

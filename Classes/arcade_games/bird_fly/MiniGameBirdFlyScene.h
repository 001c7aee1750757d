#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/bird_fly/BirdFlyElement.h"
#include "arcade_games/bird_fly/BirdFlyGameLayer.h"

/// Bird fly: hold a finger down to climb, catch what adds time, and get as far as possible.
///
/// The clock does not end the run. It takes the player's control away, and the run ends on the ground.
class MiniGameBirdFlyScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameBirdFlyScene* create() { return engine::create<MiniGameBirdFlyScene>(); }

    MiniGameBirdFlyScene();

    bool init() override;
    void update(float seconds) override;
    void goStart() override;

    Bird& getBird() const { return world->getBird(); }
    bool isInFlight() const { return isPlaying() && getBird().isFlying(); }

    /// Changes the clock by what the pick-up is worth, and says so at that point of the screen.
    void addTime(const bird_fly::PickUp& pickUp, engine::Vec2 where);
    void placeScenery(engine::Vec2 offset) { middleLayer->setPosition(offset); }
    /// Puts a cloud or a hill behind the last of its kind, by a gap between these shares of the screen's width.
    void putBehindTheLast(BirdFlyElement& scenery, float leastGap, float widestGap);

  private:
    void LoadMiddleLayer();
    void GameTimeUpdate() override;

    engine::Layer* middleLayer = nullptr; // The far scenery.
    BirdFlyGameLayer* world = nullptr;
    float lastCloudX = 0;
    float lastHillX = 0;
};

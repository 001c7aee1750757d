#pragma once

#include "arcade_games/bird_fly/Bird.h"
#include "scene/Layer.h"

class MiniGameBirdFlyScene;

/// The world that the bird flies through: the ground, the bird, and the pick-ups that are laid out ahead of it.
class BirdFlyGameLayer final : public engine::Layer {
  public:
    static BirdFlyGameLayer* createLevel(MiniGameBirdFlyScene& game);

    explicit BirdFlyGameLayer(MiniGameBirdFlyScene& game) : game(game) {}

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    Bird& getBird() const { return *bird; }
    void startFlight();
    /// From where the screen's left edge was at the start, however long the bird had glided until then.
    float distanceFlown() const { return bird->x() - startX; }

  private:
    void loadLevel();
    /// Lays out the next group of pick-ups, of whatever kind, once the bird has passed the last.
    void CreatWhiteBalloon_BlackBalloon();

    MiniGameBirdFlyScene& game;
    Bird* bird = nullptr;
    float startX = 0;
    float nextSpawnX = 0;
};

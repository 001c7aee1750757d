#pragma once

#include "arcade/MiniGameBaseLayer.h"
#include "arcade/MiniGameRules.h"
#include "scene/Sprite.h"

/// The rules page of the game being played. In an unlock run, the patient also names the goal.
class MiniGameReminder final : public MiniGameBaseLayer {
  public:
    static engine::Scene* scene(int /*unused*/);
    static MiniGameReminder* create() { return engine::create<MiniGameReminder>(); }

    bool init() override;
    void initReminderLayer();
    /// The start button.
    void closeReminder(engine::Ref* sender);
    /// Gives the page's place on the stack to the game.
    void closeScene(float seconds);

  private:
    engine::Sprite* addTitleBar();
    void addBoard(engine::Vec2 position, engine::Vec2 anchor, float scale);
    void addPatientWithGoal();

    engine::RefPtr<engine::Layer> topLayer;
    int gameId = globle_GameId;
};

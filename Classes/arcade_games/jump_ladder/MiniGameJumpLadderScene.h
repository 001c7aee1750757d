#pragma once

#include "arcade/MiniGameRun.h"
#include "arcade_games/jump_ladder/LadderProp.h"
#include "widgets/MenuItem.h"

#include <deque>

/// Jump ladder: hop up a staircase of clouds, one or two at a time, and never land on a bomb.
///
/// Only the first jump takes the figure anywhere. After that it jumps on the spot, and the world slides by.
class MiniGameJumpLadderScene final : public MiniGameRun {
  public:
    static engine::Scene* scene();
    static MiniGameJumpLadderScene* create() { return engine::create<MiniGameJumpLadderScene>(); }
    /// Any whole number from 0 up.
    static int random();

    MiniGameJumpLadderScene() : MiniGameRun(kJumpLadderGame, kUsualTickLimit) {}

    bool init() override;
    void update(float seconds) override;

  private:
    // The staircase
    void InitPropArray();
    void SortInitOneActor(int index);
    /// Adds a cloud at the top.
    void addPropActor();
    void addStep(LadderProp* step, engine::Vec2 position);
    void dropPassedStep();

    // The world's slide. "Daoju beijing" are the decorations in the sky.
    void moveBg(int clouds);
    void ChangePropArray(int clouds);
    void initDaojuBeijing();
    void updateBeiJingDaoju(int clouds);
    engine::Sprite* addDecoration();

    // Jumping
    void addButtons();
    void enableButtons(bool enabled);
    void oneGridItemClick(engine::Ref* sender);
    void twoGridItemClick(engine::Ref* sender);
    void jump(int clouds, const std::function<void()>& landed);
    void jumpOneGridEndCallBack();
    void jumpTwoGridEndCallBack();
    void land(int clouds, const char* logName);
    void propBombRunAction();
    void hitBombProcess();

    engine::Layer* stepLayer = nullptr;
    // These two become the scene's children, beside this layer.
    engine::RefPtr<engine::Layer> buttonLayer = Layer::create();
    engine::RefPtr<engine::Layer> sceneryLayer = Layer::create();

    std::deque<LadderProp*> steps;           // From the lowest up.
    std::deque<engine::Sprite*> decorations; // The oldest first.
    engine::Sprite* scenery = nullptr;       // Null once it has slid away.
    engine::Sprite* figure = nullptr;
    engine::MenuItem* oneStepButton = nullptr;
    engine::MenuItem* twoStepButton = nullptr;

    int figureIndex = 0;
    int safeClouds = 0; // Added since the last bomb.
    bool firstJump = true;
    std::optional<int> ticksSinceBomb;
};

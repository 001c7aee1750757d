#pragma once

#include "arcade/MiniGameBaseLayer.h"
#include "scene/Sprite.h"
#include "widgets/Menu.h"

/// Pick a box: one of them holds the prop that is being played for. It is pushed, and pops itself.
class MiniGameBoxScene final : public MiniGameBaseLayer {
  public:
    /// For one to three boxes.
    static engine::Scene* scene(int boxCount);
    static MiniGameBoxScene* create() { return engine::create<MiniGameBoxScene>(); }

    bool init() override;
    void update(float seconds) override;

  private:
    enum class State { Choosing, Moving, Opening, Revealing, Done };

    void InitBox();
    void OpenBox(engine::Ref* sender);
    void liftLid();
    void showResult();
    void awardPrize();
    /// Leaves; after a win, the scene beneath has done its job and goes too.
    void DoneProcess(engine::Ref* sender);
    void enter(State next);

    engine::Sprite* board = nullptr;
    engine::Menu* doneMenu = nullptr;
    engine::Sprite* openedBox = nullptr;
    int boxCount = 0;
    int winningTag = 0;
    bool won = false;
    State state = State::Choosing;
    int ticksInState = 0;
};

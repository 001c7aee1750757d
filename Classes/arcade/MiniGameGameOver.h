#pragma once

#include "arcade/MiniGameDelegates.h"
#include "scene/Layer.h"

/// The pop-up that ends every run. Its OK leads on to the result.
class MiniGameGameOver final : public engine::Layer {
  public:
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);
    static MiniGameGameOver* create() { return engine::create<MiniGameGameOver>(); }

    bool init() override;
    void close() { removeFromParent(); }

  private:
    void actionEndCallback(engine::Ref* sender);

    MiniGameGameOverDelegate* delegate = nullptr;
};

#pragma once

#include "arcade/MiniGameDelegates.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

/// Three, two, one, go: four seconds in which the game beneath cannot be touched.
class MiniGameCountDownLayer final : public engine::Layer {
  public:
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    static MiniGameCountDownLayer* create() { return engine::create<MiniGameCountDownLayer>(); }

    bool init() override;
    void close() { removeFromParent(); }

  private:
    void showStep(const char* picture, const char* sound, void (MiniGameCountDownLayer::*next)());

    // Each is named after the step that has just faded.
    void action3Callback();
    void action2Callback();
    void action1Callback();
    void actionEndCallback();

    engine::Sprite* stepSprite = nullptr;
    MiniGameCountDownFinishedDelegate* delegate = nullptr;
};

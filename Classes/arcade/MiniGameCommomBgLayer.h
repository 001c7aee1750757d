#pragma once

#include "arcade/MiniGameImageLabelSprite.h"
#include "scene/Layer.h"

/// The head-up display of every game: clock, score and pause button, and the target of an unlock run.
class MiniGameCommomBgLayer final : public engine::Layer {
  public:
    static MiniGameCommomBgLayer* creatUILayer(bool showsTimer, int seconds) {
        return engine::create<MiniGameCommomBgLayer>(showsTimer, seconds);
    }
    static engine::Scene* scene() { return engine::Scene::create(); }
    /// The height of the window at which the display's bar ends: what lies above it is hidden.
    static float barFoot();

    MiniGameCommomBgLayer(bool showsTimer, int seconds) : showsTimer(showsTimer), timer{seconds} {}

    bool init() override;
    void update(float elapsed) override;

    /// Tells the display what to draw next. A negative number leaves the last one standing.
    void getScoreAndTimer(int secondsLeft, int points);
    void Pause(engine::Ref* sender);

    /// Set by the pause button, for a game that has a sound to take up again. Only the game clears it.
    bool paused = false;

  private:
    /// A number that is laid out anew only when it has changed.
    struct Readout {
        int value = 0;
        int shown = value;
        MiniGameImageLabelSprite* label = nullptr;

        void refresh();
    };

    void initTimer();
    void addScore();
    void addTarget(float barHeight);

    bool showsTimer;
    Readout timer;
    Readout score;
    int lastBeep = 11; // So the first beep comes with ten seconds left.
    engine::Layer* container = nullptr;
};

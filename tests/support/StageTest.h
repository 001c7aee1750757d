#pragma once

#include "support/GameTest.h"

/// A GameTest on an empty scene, for trying the engine and the kits on their own.
class StageTest : public GameTest {
  protected:
    void SetUp() override {
        launch();
        stage = engine::Scene::create();
        engine::director().replaceScene(stage);
        step();
    }

    engine::Scene* stage = nullptr;
};

#pragma once

#include "dev_scenes/DevelopmentScene.h"

/// Tries out a row of text buttons. They lead nowhere.
class HelloWorld : public DevelopmentScene<HelloWorld> {
  public:
    bool init() override;

    void menuSelectAgeCallback(engine::Ref* /*sender*/) {}
    void menuConditionCallback(engine::Ref* /*sender*/) {}
    void createCorvelle(int /*number*/) {}
    void testFunc(engine::Node* /*node*/) {}
};

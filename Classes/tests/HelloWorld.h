#pragma once

#include "tests/DevelopmentScene.h"

/// Tries out a row of text buttons. They lead nowhere.
class HelloWorld : public DevelopmentScene<HelloWorld> {
  public:
    bool init() override;

    void menuSelectAgeCallback(engine::Ref* /*sender*/) {}
    void menuConditionCallback(engine::Ref* /*sender*/) {}
    void menuCloseCallback(engine::Ref* sender);
    /// Corvelle is the boy with the balloon, whom HelloWorld2 shows.
    void createCorvelle(int /*number*/) {}
    void testFunc(engine::Node* /*node*/) {}
};

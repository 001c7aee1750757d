#pragma once

#include "dev_scenes/DevelopmentScene.h"
#include "kit_sprite/VXTouchableSprite.h"
#include "storage/PropertyList.h"

/// Tries out a table of animation states, and hit-testing one attachment: the balloon that the figure holds.
/// The figure is never advanced.
class HelloWorld2 : public DevelopmentScene<HelloWorld2>, public VXTouchableSpriteDelegate {
  public:
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// Starts the animation of the state that the condition leads to, if it leads anywhere from the current one.
    void changeStateWithCondition(const std::string& condition);
    static engine::Vec2 getLocationByTouchesInNode(const engine::Touch& touch, const engine::Node* node);

    void didStartMovingSprite(VXTouchableSprite* /*sprite*/) override {}
    void didMoveSprite(VXTouchableSprite* /*sprite*/) override {}
    void didEndMovingSprite(VXTouchableSprite* /*sprite*/) override {}

  private:
    void loadStateTable();
    void addDraggableSprite();

    engine::SkeletonNode* figure = nullptr;
    std::string currentState = "none";
    /// Becomes the current state when an animation starts.
    std::string nextState;
    engine::PropertyList stateTable;
};

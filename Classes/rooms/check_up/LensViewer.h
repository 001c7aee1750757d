#pragma once

#include "Engine.h"
#include "kit_scene/PXIAPScene.h"
#include "kit_sprite/VXTouchableSprite.h"

#include <initializer_list>
#include <utility>

/// What the ultrasound and the blood test have in common: a bright lens, steered with a joystick over a dimmed
/// picture, and a button back to the room.
class LensViewer : public PXIAPScene, public VXTouchableSpriteDelegate {
  public:
    struct Plan {
        const char* analyticsEvent;
        const char* background;
        int viewerZ;
        engine::Vec2 lensAnchor;
    };

    bool init() override;

    void didStartMovingSprite(VXTouchableSprite* sprite) override;
    void didMoveSprite(VXTouchableSprite* sprite) override;
    void didEndMovingSprite(VXTouchableSprite* sprite) override;

  protected:
    explicit LensViewer(const Plan& plan) : plan(plan) {}

    /// For a viewer's `scene()`.
    static engine::Scene* sceneFor(LensViewer* viewer);

    /// Puts the blood cells ("xue xi bao"), if there are any, on the unseen scan picture.
    virtual void initXueXiBao(engine::Node* /*scanPicture*/) {}
    /// How far below the top of the screen the back button hangs.
    virtual float backButtonDrop(float stripHeight) const = 0;

  private:
    void initThroatInfo();
    void addLens();
    /// Answers the joystick's base.
    engine::Node* addJoystick();
    /// Answers the button and the strip it hangs from.
    std::pair<engine::Node*, engine::Node*> addBackButton();
    void fitLensRange(std::initializer_list<const engine::Node*> controls);

    /// Steps the lens ("jing zi") the way that the knob leans.
    void updateJingZiPosition(float seconds);
    /// The hum of the joystick ("yao gan").
    void soundYaoganSchedule(float seconds);
    void onClickBack(engine::Ref* sender);
    engine::Vec2 knobCentre() const { return knob->parent()->size().centre(); }

    Plan plan;

    // These become the scene's children, beside this layer.
    engine::RefPtr<engine::Layer> lensLayer = Layer::create();
    engine::RefPtr<engine::Layer> controlsLayer = Layer::create();

    engine::Sprite* lens = nullptr;
    engine::Rect lensRange;
    VXTouchableSprite* knob = nullptr;
    engine::Vec2 acceptedKnobPoint; // On the joystick's base.
    engine::SoundId hum = 0;
};

#pragma once

#include "rooms/WardRoom.h"
#include "rooms/baby_care/BabyCarePatient.h"

/// The room behind the third door. A baby with sticky eyes, a runny nose, a rash and a fever lies in a cot, and five
/// tools put her right, in any order.
class KP_BabyCareScene final : public WardRoom {
  public:
    static engine::Scene* scene() { return sceneFor(create()); }
    static KP_BabyCareScene* create() { return engine::create<KP_BabyCareScene>(); }
    KP_BabyCareScene();

    // The eye drops, the thermometer and the fever patch drag themselves.
    void didStartMovingSprite(VXTouchableSprite* tool) override;
    void didMoveSprite(VXTouchableSprite* tool) override;
    void didEndMovingSprite(VXTouchableSprite* tool) override;

    // The tissue and the puff are moved by the room.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    void closeCongratulationsAlert() override;

    /// Crying ("da ku"), until the face next changes. Nothing in a visit makes the baby cry.
    void playDaKuAnimation();
    /// The powder box does nothing by being moved: the puff does its work.
    void movePowder(VXTouchableSprite* /*tool*/) {}

  private:
    /// The tissue or the puff. Only the finger that took it moves it, and none once it is on its way.
    struct Handheld {
        VXTouchableSprite* sprite = nullptr;
        std::optional<int> finger;
    };

    // Set-up and the frame

    void furnish() override;
    void initTool();
    std::string hintPictureFor(const engine::Node* tool) const override;
    void setAllToolsTouchEnableWithOut(bool enabled, VXTouchableSprite* except) override;
    void restoreTools() override;
    void onToolBought(VXTouchableSprite* /*tool*/) override { restoreTools(); }
    void toNext(engine::Ref* sender) override;
    void toSkip(engine::Ref* sender) override;
    /// Ticks the tool's step, once, if nothing is left for it to cure.
    void afterMovetooTarget(const engine::Node* tool);

    /// The step that a tool serves; a tissue and the puff serve their box's.
    baby_care::Step stepServedBy(const engine::Node* tool) const;
    Baby* body() const { return patient.body(); }

    // The face

    /// A blink ("zha yan").
    void playZhaYanAnimation(float seconds = 0);
    void playSmile(bool loop);
    void scheduleSmileSound(float seconds = 0);
    /// Shut eyes ("bi yan").
    void playBiYan();
    /// Open eyes that hold still.
    void stopLookAnimation();
    /// Back to open eyes that blink.
    void updateLook();
    void startBlinking();
    void stillFace();

    // The dragged tools

    void moveEyeDrop(VXTouchableSprite* dropper);
    void moveThermometerSp(VXTouchableSprite* thermometer);
    void movePlasterSp(VXTouchableSprite* patch);
    /// Takes the tool from the finger; the room is busy until it is home.
    void beginWork(VXTouchableSprite* tool);
    /// The tool is at its target. `eye` is the one that the eye drops treat.
    void afterMoveTool(VXTouchableSprite* tool, const engine::Node* eye = nullptr);
    /// The tool is home again.
    void afterToolMovetoTarget(VXTouchableSprite* tool);
    void dripFrom(VXTouchableSprite* dropper);
    /// Shows a drop ("di") as it begins to fall.
    static void delegentDiAnimation(engine::Node* drop) { drop->setVisible(true); }

    // The tissue and the puff

    Handheld takeInHand(const char* picture, const engine::Touch& touch, engine::Vec2 anchor);
    void takePuff(const engine::Touch& touch);
    /// A cloud of talc ("shuang shen") behind the puff.
    void shuangshenEffect();
    /// The finger that holds the tissue, or the puff, is at that point of the body.
    void wipeAt(engine::Vec2 onBody);
    void rubAt(engine::Vec2 onBody);
    engine::Action* discardTissue();
    /// The end of the tissue, the puff or the temperature panel. Any other node is left alone.
    void removeSp(const engine::Node* node);
    void putAway(Handheld& held);

    BabyCarePatient patient{patientIndex};
    engine::SoundId laughSound = 0;

    bool patchApplied = false;

    Handheld tissue;
    Handheld puff;
    /// The tool whose effect is playing. While there is one the room is busy, and no other can begin.
    VXTouchableSprite* working = nullptr;
};

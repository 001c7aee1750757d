#pragma once

#include "rooms/SeatedMother.h"
#include "rooms/TreatmentRoom.h"
#include "rooms/check_up/BloodStand.h"
#include "rooms/check_up/GelOnBelly.h"

#include <array>

/// The room behind the first door. Five tools are used on an expectant mother, in a fixed order: each is dragged onto
/// a blinking marker, does its work, and wakes the next. Two of them lead to a viewer.
class KP_CheckUpScene final : public TreatmentRoom {
  public:
    static engine::Scene* scene();
    static KP_CheckUpScene* create() { return engine::create<KP_CheckUpScene>(); }

    KP_CheckUpScene();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    void didStartMovingSprite(VXTouchableSprite* tool) override;
    void didMoveSprite(VXTouchableSprite* tool) override;
    void didEndMovingSprite(VXTouchableSprite* tool) override;
    void closeCongratulationsAlert() override;

    /// Expressions that no step plays yet: a smile, a wince ("tong ku"), and the end of either.
    void playSmileAction();
    void playTongkuAction();
    void stopBodyAllAction();
    /// Takes the beating heart ("xin tiao") away.
    void toolsXintiaoRemoveCallback();

  private:
    /// The steps, in the notebook's order.
    enum Tool { kStethoscope, kNeedle, kGel, kProbe, kMonitor, kToolCount };
    /// Where the needle waits for a tap.
    enum class Needle { NotWaiting, OnArm, OnStand };
    enum class Gel { None, Rubbing, Spread, Scanned };

    static constexpr int kRestingZ = 110;
    static constexpr int kLiftedZ = 200;

    // Set-up and the frame
    void furnish() override;
    void createTools();
    void bookItemClickCallback(engine::Ref* sender) override;
    void bookCloseItemCallback(engine::Ref* sender) override;
    void bookActionCallback(bool opened);
    void bookPlayAnimation(int step) override;
    void wakeTool(int step);
    void toolsUnLockMenuCallback(VXTouchableSprite* tool) override;
    void onToolBought(VXTouchableSprite* tool) override;
    std::string hintPictureFor(const engine::Node* tool) const override;
    float hintDrop(float hintHeight) const override { return 1.1F * hintHeight + 20; }
    void toNext(engine::Ref* sender) override { nextMenuItemCallback(sender); }
    void toSkip(engine::Ref* sender) override { skipMenuItemCallback(sender); }
    void nextMenuItemCallback(engine::Ref* sender);
    void skipMenuItemCallback(engine::Ref* sender);
    std::vector<engine::Node*> movingParts() const;

    // The patient
    void initPeople();
    void initPeople_1() { seatPatient(1, "yifu1"); }
    void initPeople_2() { seatPatient(2, "yi1"); }
    void initPeople_3() { seatPatient(3, "yi1"); }
    void initPeople_4() { seatPatient(4, "yifu1"); }
    void seatPatient(int index, const char* clothes);
    /// She blinks ("zha yan").
    void playZhayanAction();
    void pullFace(const char* mouth, float seconds);

    // Dragging
    void checkToolsMoveScope(VXTouchableSprite* tool) const;
    void showTargetOf(VXTouchableSprite* tool);
    bool isWanted(int step) const;
    bool isGelOn() const { return gel == Gel::Spread || gel == Gel::Scanned; }
    void land(VXTouchableSprite* tool);
    engine::Action* returnToTray(VXTouchableSprite* tool);
    void toolsMoveToDeskCallback(VXTouchableSprite* tool);
    bool isBusy() const { return toolAtWork != nullptr; }
    void becomeFree();

    // What the tools do
    void toolXintiao(); // The heartbeat.
    void soundHeartSchedule(float seconds);
    void toolsXintiaoEndCallback(float seconds);

    void toolsZhazhen();       // The needle is on the arm.
    void toolsShowYanxuetai(); // The blood stand is up.
    void drawBlood();
    void toolsZhazhenToYantai(); // The needle is at the stand.
    void fillTube();
    void toolsYanxueScene(); // On to the blood test.

    void toolsYaogaoCallback(); // The gel is on the belly.
    void toolsYaogaoTumuo();    // It wants rubbing in.
    void rubGel();
    void toolsYaogaoTumuoEndCallback();

    void toolsBChao(); // On to the ultrasound.

    void raiseMonitorScreen();
    void toolsTaixinCallback(); // The baby's heartbeat.
    void soundTaixinSchedule(float seconds);
    void toolsTaixinEndCallback();
    void toolsTaixinRemoveCallback();

    void visitViewer(Tool step, engine::Scene* (*viewer)());
    void tidyUpAfterViewer();

    SeatedMother* patient = nullptr;
    engine::Sprite* marker = nullptr;
    engine::Sprite* armArrow = nullptr;

    VXTouchableSprite* toolInHand = nullptr;
    VXTouchableSprite* toolAtWork = nullptr; // From its landing until it is done.
    bool awayInViewer = false;
    Needle needle = Needle::NotWaiting;
    Gel gel = Gel::None;

    // There only while their tool is at work.
    engine::Sprite* heart = nullptr;
    BloodStand bloodStand;
    GelOnBelly gelOnBelly;
    engine::Sprite* monitorScreen = nullptr;
    engine::SoundId heartbeatSound = 0;
    engine::SoundId beepSound = 0;
};

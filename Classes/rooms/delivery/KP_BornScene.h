#pragma once

#include "rooms/WardRoom.h"
#include "rooms/delivery/DeliveryPatients.h"
#include "rooms/delivery/DeliveryPrompts.h"
#include "rooms/delivery/DeliveryTools.h"
#include "rooms/delivery/HeartMonitor.h"
#include "rooms/delivery/PressureGauge.h"

#include <bitset>

/// The delivery room, behind door 2. Five tools look after the mother; then a clock turns, the baby is there, and five
/// more see to the cord and wrap the baby up.
///
/// A tool is tried against its target at every move of the finger, and jumps into place as soon as it is near enough.
class KP_BornScene final : public WardRoom {
  public:
    static engine::Scene* scene() { return sceneFor(create()); }
    static KP_BornScene* create() { return engine::create<KP_BornScene>(); }
    KP_BornScene();

    bool onTouchBegan(const engine::Touch& touch) override;
    void didStartMovingSprite(VXTouchableSprite* sprite) override;
    void didMoveSprite(VXTouchableSprite* sprite) override;
    void didEndMovingSprite(VXTouchableSprite* sprite) override;
    void okCongratulationsAlert() override;

    /// The prompts by name: "show" puts one up unless it is there, and "change" takes it away.
    void showPrompt() { prompts.show(Prompt::Drip); }
    void changePrompt() { prompts.hide(Prompt::Drip); }
    void showThermometerPrompt() { prompts.show(Prompt::Thermometer); }
    void changeThermometerPrompt() { prompts.hide(Prompt::Thermometer); }
    void showCardiogramPrompt() { prompts.show(Prompt::Ecg); }
    void changeCardiogramPrompt() { prompts.hide(Prompt::Ecg); }
    void showTonometerPrompt() { prompts.show(Prompt::Meter); }
    void changeTonometerPrompt() { prompts.hide(Prompt::Meter); }
    /// The prompts on the baby, by number. Other numbers are ignored.
    void showForcepPrompt(int number);
    void changeForcepPrompt(int number);

    static void removeSp(engine::Node* node);
    /// A runny nose, which no newborn has.
    static void playBitiAnimation() {}

  private:
    using Tool = delivery::Tool;
    using Prompt = delivery::Prompt;

    enum class Phase { Mother, Interlude, Baby };

    // Set-up, and the passage from mother to baby

    void furnish() override;
    void initTool();
    void toNext(engine::Ref* sender) override;
    void toSkip(engine::Ref* sender) override;
    bool checkToolUsedFinish() const override { return areTicked(0, delivery::kFirstBabyStep); }
    bool isFinishedBy(int step) const override;
    void initClock();
    void babyAppear();
    void moveTool();
    void afterMoveInTool();

    // Which tools can be taken

    VXTouchableSprite* tool(int step) const { return tools.at(step); }
    bool canBeTaken(int step) const;
    void setAllToolsTouchEnableWithOut(bool enabled, VXTouchableSprite* except) override;
    void suspendTools() override;
    void restoreTools() override;
    void onToolBought(VXTouchableSprite* bought) override;
    void setToolStatus(bool on, VXTouchableSprite* next);

    // Dragging, and each tool's test for its target

    std::string hintPictureFor(const engine::Node* held) const override;
    void putAwayHintAndPrompt(int step);
    engine::Vec2 positionIn(const engine::Node* space, Tool step) const;
    /// Whether the tool is on its target, tried by that band or, without one, by its anchor. No target takes nothing.
    bool isOn(const engine::Node* target, Tool step, const engine::Rect& tried) const;
    bool isOn(const engine::Node* target, Tool step) const;
    /// The move of a tool to `offset` from the position of its target.
    engine::Action* moveBeside(const engine::Node* target, Tool step, engine::Vec2 offset) const;
    static engine::Action* turning(engine::Action* move, float degrees);
    void snap(Tool step, engine::Action* motion);
    void moveTonometerSp();
    void moveCardiogramSp();
    void moveThermometerSp();
    void moveTransfusionSp();
    void moveOxygenMaskSp();
    void moveForcepSp(Tool step);
    void moveScissorSp();
    /// "Etamine": the gauze.
    void moveEtamineSp();
    void moveBathTowelSp();

    // What the tools do in their places

    void afterToolMove(engine::Node* placed);
    void afterMovetoTargetBookAnimation(engine::Node* placed);
    void afterToolMoveTarget(engine::Node* placed);

    void startGauge();
    void startHeartMonitor();
    void tapeDrip();
    void scheduleDaKuSound(float seconds = 0);

    void slipBehindCord(Tool step, float degrees);
    void cutCord();
    void afterCutNavel();
    void wrapBaby();

    Phase phase = Phase::Mother;
    /// A tool is placed from the moment it hits its target, which is a little before its step is ticked.
    std::bitset<delivery::kStepCount> placedTools;
    std::array<engine::Node*, delivery::kStepCount> lowerHalves{};

    engine::Node* tray = nullptr;
    engine::Node* backdrop = nullptr;
    engine::Node* clock = nullptr;

    DeliveryPatients patients{patientIndex};
    DeliveryPrompts prompts{patients, tools};

    HeartMonitor* heartMonitor = nullptr;
    engine::SoundId crySound = 0;
};

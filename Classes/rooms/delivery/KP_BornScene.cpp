// The delivery room: its set-up, the passage from mother to baby, which tools can be taken when, where each is tried
// against its target and jumps to, and what it does there.
#include "rooms/delivery/KP_BornScene.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"

#include <algorithm>

using namespace engine;
using namespace delivery;

namespace {

constexpr TreatmentRoom::Lock kMaskLock{.tag = 2031,
                                        .price = 30,
                                        .dialogPicture = "uk_yangqizhao.png",
                                        .toolId = 2031,
                                        .dialogZ = 100,
                                        .key = "unlock_oxygenmask"};
constexpr TreatmentRoom::Lock kTowelLock{.tag = 2032,
                                         .price = 50,
                                         .dialogPicture = "uk_maojin.png",
                                         .toolId = 2032,
                                         .dialogZ = 100,
                                         .key = "UNLOCK_BATHTOWEL_KEY"};

// In the tool layer the backdrop hides all that was the mother's; the baby and the baby's tools are in front of it.
constexpr int kMotherToolZ = 1;
constexpr int kBackdropZ = 11;
constexpr int kBabyZ = 12;
constexpr int kRaisedTrayZ = 12;
constexpr int kBabyToolZ = 13;

constexpr float kClockSlideSeconds = 0.5F;
/// From the top of the screen down to the middle of the clock's dial, where its hand is pinned: its bells hang under
/// the awning and the coin bar on every screen.
constexpr float kClockDrop = 330;

Vec2 aboveTheScreen() { return kSizeDevice.at(0.5F, 1.5F); }

Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

// Among the children of the cord, the stump or a tool.
constexpr int kBehind = -1;
constexpr int kInFront = 2;

/// Gives a node another parent, at the same place on the screen. Its actions go on: a tool's still owes its tick.
void handTo(Node* parent, Node* node, int z) {
    const Vec2 onScreen = node->parent()->toWorld(node->position());
    node->moveToParent(parent, z);
    node->setPosition(parent->toLocal(onScreen));
}

/// In degrees Fahrenheit. The mother is well: 97.0 to 98.0.
float measureTemperature() { return static_cast<float>(randomBetween(970, 980)) / 10; }

} // namespace

KP_BornScene::KP_BornScene()
    : WardRoom(
          {.analyticsEvent = "KP_BornScene", .background = "shengchanjian.jpg", .buttonGap = 10, .firstRow = 0.67F}) {}

void KP_BornScene::furnish() {
    // The tray is deeper on a tall screen, and must not hide her arm.
    patientLayer->setY(kToolLine * (kSizeDevice.height - kBaseDesignSize.height));
    patients.initBody(patientLayer);
    initTool();
    patients.playTongKuAnimation();

    // Stood on the foot of the window and cut where it overflows, so the night keeps its shape on every screen.
    backdrop = addSprite(toolLayer, "black.png", windowSize().at(0.5F, 0),
                         {.anchor = anchor::kBottom, .z = kBackdropZ, .opacity = 0});
    backdrop->setScale(PXUtilities::calculateFillScaleTimes(backdrop->size()));
}

void KP_BornScene::initTool() {
    addSprite(patientLayer, "diaoping1.png", kSizeDevice.at(0.8F, 0), {.anchor = anchor::kBottom});
    addSprite(patientLayer, "yizi.png", kSizeDevice.at(0.5F, 0.05F), {.anchor = anchor::kBottom});
    tray = addTray();

    for (int step = 0; step < kStepCount; ++step) {
        const ToolSpec& spec = kTools.at(step);
        const bool forBaby = step >= kFirstBabyStep;
        Vec2 home = kSizeDevice.at(spec.home.x, spec.home.y);
        if (step == kMeter) {
            // It stands on the tray's foot, not by its head as the others do: it rises as far as a tall screen deepens
            // the tray, and keeps a little off the left edge, so that its cuff shows whole.
            home = {0.015F * kSizeDevice.width, kToolLine * (kSizeDevice.height - kBaseDesignSize.height)};
        }
        auto* made = addTool(spec.picture, spec.icon, spec.coins, home,
                             {.anchor = spec.anchor, .z = forBaby ? kBabyToolZ : kMotherToolZ, .scale = spec.scale});
        if (forBaby) {
            made->setPosition(kSizeDevice.at(1.3F, step == kScissors ? 0.1F : 0.12F));
        }
        if (step > kFirstBabyStep) {
            made->setColor(kWaitingGrey);
        }
        if (spec.lowerHalf) {
            lowerHalves.at(step) = addSprite(made, spec.lowerHalf, made->size().centre(), {.z = -1});
            lowerHalves.at(step)->setColor(made->color());
        }
    }
    setGrip(tool(kThermometer), 0.5044F, 0);
    setGrip(tool(kDrip), 0.6377F, 0.7872F);
    toolsAddLockItem(tool(kMask), kMaskLock, tool(kMask)->size().at(0.1F, 0.8F));
    toolsAddLockItem(tool(kTowel), kTowelLock, tool(kTowel)->size().centre());
    restoreTools();
}

bool KP_BornScene::onTouchBegan(const Touch& touch) {
    // The mask and its lock are still on the tray in the interlude, unseen behind the backdrop.
    if (phase == Phase::Interlude || offerTouchedLock(touch)) {
        return true;
    }
    if (prompts.shown(Prompt::Cut) && isTouchOn(touch, tool(kScissors))) {
        cutCord();
    }
    return true;
}

// From mother to baby

bool KP_BornScene::isFinishedBy(int step) const {
    return step < kFirstBabyStep ? checkToolUsedFinish() : areTicked(kFirstBabyStep, kStepCount);
}

void KP_BornScene::toNext(Ref* /*sender*/) {
    audio().playEffect(sound::kMainButton);
    calmNextButton();
    if (phase == Phase::Mother) {
        nextButton->setEnabled(false);
        congratulate(Exit::Next);
    } else if (phase == Phase::Baby) {
        handOverTools();
        congratulate(Exit::Next);
    }
}

void KP_BornScene::toSkip(Ref* /*sender*/) {
    audio().playEffect(sound::kMainButton);
    if (phase == Phase::Mother) {
        skipButton->setEnabled(false);
    } else {
        handOverTools();
    }
    congratulate(Exit::Skip);
}

void KP_BornScene::okCongratulationsAlert() {
    if (phase == Phase::Mother) {
        initClock();
    } else {
        WardRoom::okCongratulationsAlert();
    }
}

void KP_BornScene::initClock() {
    phase = Phase::Interlude;
    backdrop->run(fadeIn(0.5F));
    notebook->setEnabled(false);
    setAllToolsTouchEnableWithOut(false, nullptr);

    clock = addSprite(toolLayer, "hbnt_kx_clock_1.png", aboveTheScreen(), {.z = kBackdropZ});
    clock->setTag(tag::kClock);
    clock->run(moveTo(kClockSlideSeconds, kSizeDevice.at(0.5F, 1) - Vec2{0, kClockDrop}));
    auto* hand = addSprite(clock, "hbnt_kx_clock_2.png", clock->size().centre(), {.z = 1});
    hand->setTag(tag::kClockHand);
    hand->run(rotateBy(3, 720), [this] { babyAppear(); });
}

void KP_BornScene::babyAppear() {
    clock->run(moveTo(kClockSlideSeconds, aboveTheScreen()));
    notebook->setEnabled(true);
    patients.initBabyBody(toolLayer, kBabyZ);
    scheduleDaKuSound();
    schedule(&KP_BornScene::scheduleDaKuSound, 1);
    moveTool();
    nextButton->setVisible(false);
    skipButton->setVisible(true);
    skipButton->setEnabled(true);
}

void KP_BornScene::moveTool() {
    for (int step = 0; step < kFirstBabyStep; ++step) {
        // The mask goes further, to take its long hose with it.
        tool(step)->run(moveTo(kToolSeconds, kSizeDevice.at(step == kMask ? -0.8F : -0.5F, 0.2F)));
    }
    for (int step = kFirstBabyStep; step < kTowel; ++step) {
        tool(step)->run(moveHome(tool(step)));
    }
    tool(kTowel)->run(moveHome(tool(kTowel)), [this] { afterMoveInTool(); });

    for (const int readOut : {tag::kHeartMonitor, tag::kTemperaturePanel}) {
        if (Node* panel = toolLayer->childWithTag(readOut)) {
            panel->run(moveTo(kToolSeconds, {-0.5F * kSizeDevice.width, panel->y()}));
        }
    }
    if (heartMonitor) {
        heartMonitor->silence();
    }

    tray->setZOrder(kRaisedTrayZ);
    playToolAnimation(tool(kForceps));
}

void KP_BornScene::afterMoveInTool() {
    phase = Phase::Baby;
    freezeTemperature();
    restoreTools();
}

// Which tools can be taken

bool KP_BornScene::canBeTaken(int step) const {
    // The baby's tools wait off the window until the baby is there, and then each for the one before it.
    const bool isItsTurn = step < kFirstBabyStep
                               ? phase == Phase::Mother
                               : phase == Phase::Baby && (step == kFirstBabyStep || isTicked(step - 1));
    return isItsTurn && !notebookOpen && !isLocked(tool(step)) && !placedTools.test(step);
}

void KP_BornScene::setAllToolsTouchEnableWithOut(bool enabled, VXTouchableSprite* except) {
    for (int step = 0; step < kFirstBabyStep; ++step) {
        if (tool(step) != except) {
            switchTool(tool(step), enabled);
        }
    }
}

void KP_BornScene::suspendTools() {
    for (const auto& each : tools) {
        switchTool(each, false);
    }
}

void KP_BornScene::restoreTools() {
    for (int step = 0; step < kStepCount; ++step) {
        switchTool(tool(step), canBeTaken(step));
    }
}

void KP_BornScene::onToolBought(VXTouchableSprite* bought) { bought->setTouchEnabled(canBeTaken(stepOf(bought))); }

void KP_BornScene::setToolStatus(bool on, VXTouchableSprite* next) {
    if (!on) {
        return;
    }
    next->setTouchEnabled(!isLocked(next) && !notebookOpen);
    next->setColor(kWhite);
    if (Node* lowerHalf = lowerHalves.at(stepOf(next))) {
        lowerHalf->setColor(kWhite);
    }
    playToolAnimation(next);
}

void KP_BornScene::showForcepPrompt(int number) {
    if (DeliveryPrompts::isOnBaby(number)) {
        prompts.show(static_cast<Prompt>(number));
    }
}

void KP_BornScene::changeForcepPrompt(int number) {
    if (DeliveryPrompts::isOnBaby(number)) {
        prompts.hide(static_cast<Prompt>(number));
    }
}

void KP_BornScene::removeSp(Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

// Dragging, and each tool's test for its target

std::string KP_BornScene::hintPictureFor(const Node* held) const { return kTools.at(stepOf(held)).hint; }

void KP_BornScene::didStartMovingSprite(VXTouchableSprite* sprite) {
    if (refusesDrag(sprite)) {
        return;
    }
    const int step = stepOf(sprite);
    sprite->stopAllActions();
    sprite->setScale(1);
    replaceIconPicture(sprite);
    if (const auto prompt = kTools.at(step).prompt) {
        prompts.show(*prompt);
    }
    if (step == kThermometer) {
        sprite->setFrame(TemperaturePanel::kThermometerInUse);
    }
}

void KP_BornScene::didMoveSprite(VXTouchableSprite* sprite) {
    switch (stepOf(sprite)) {
    case kMeter:
        return moveTonometerSp();
    case kEcg:
        return moveCardiogramSp();
    case kThermometer:
        return moveThermometerSp();
    case kDrip:
        return moveTransfusionSp();
    case kMask:
        return moveOxygenMaskSp();
    case kForceps:
        return moveForcepSp(kForceps);
    case kSecondForceps:
        return moveForcepSp(kSecondForceps);
    case kScissors:
        return moveScissorSp();
    case kGauze:
        return moveEtamineSp();
    case kTowel:
        return moveBathTowelSp();
    default:
        return;
    }
}

void KP_BornScene::didEndMovingSprite(VXTouchableSprite* sprite) {
    const int step = stepOf(sprite);
    putAwayHintAndPrompt(step);
    if (step == kThermometer) {
        sprite->setFrame(TemperaturePanel::kThermometerAtRest);
    }
    sprite->setScale(kTools.at(step).scaleOnMiss);
    sprite->run(moveHome(sprite));
}

void KP_BornScene::putAwayHintAndPrompt(int step) {
    removeIconPicture();
    if (const auto prompt = kTools.at(step).prompt) {
        prompts.hide(*prompt);
    }
}

Vec2 KP_BornScene::positionIn(const Node* space, Tool step) const {
    return carry(tool(step)->position(), toolLayer, space);
}

Action* KP_BornScene::moveBeside(const Node* target, Tool step, Vec2 offset) const {
    return moveTo(kToolSeconds, carry(target->position() + offset, target->parent(), tool(step)->parent()));
}

Action* KP_BornScene::turning(Action* move, float degrees) { return together(move, rotateTo(kToolSeconds, degrees)); }

void KP_BornScene::snap(Tool step, Action* motion) {
    VXTouchableSprite* placed = tool(step);
    placedTools.set(step);
    placed->setTouchEnabled(false);
    putAwayHintAndPrompt(step);
    placed->run(motion, [this, placed, step] {
        afterToolMove(placed);
        if (step != kScissors) { // Their tick waits for the cut.
            afterMovetoTargetBookAnimation(placed);
        }
    });
}

bool KP_BornScene::isOn(const Node* target, Tool step, const Rect& tried) const {
    return target && isTaken(tool(step), kTools.at(step).workingPart, target, tried);
}

bool KP_BornScene::isOn(const Node* target, Tool step) const {
    return target && isOn(target, step, anchorOver(tool(step), target));
}

// The mother's tools

void KP_BornScene::moveTonometerSp() {
    const Node* ring = prompts.shown(Prompt::Meter);
    const Size size = tool(kMeter)->size();
    if (ring && isOn(ring, kMeter, Rect{positionIn(ring->parent(), kMeter), size})) {
        snap(kMeter, moveBeside(ring, kMeter, {-0.45F * ring->width(), -0.45F * size.height}));
    }
}

// The electrode and the thermometer reach far to their right, so lifting them to their ring's height is enough.
// Each band is measured where its ring hangs: the electrode's on the body container, the thermometer's on the mother.

void KP_BornScene::moveCardiogramSp() {
    const Node* ring = prompts.shown(Prompt::Ecg);
    const Size size = tool(kEcg)->size();
    const Rect band{positionIn(patients.bodyContainer(), kEcg) - size.at(0.29605F, 0.069692F),
                    {96 * size.width, 0.069692F * size.height}};
    if (isOn(ring, kEcg, band)) {
        snap(kEcg, moveBeside(ring, kEcg, ring->size().at(-0.5F, 0)));
    }
}

void KP_BornScene::moveThermometerSp() {
    const Node* ring = prompts.shown(Prompt::Thermometer);
    const Size size = tool(kThermometer)->size();
    const Rect band{positionIn(patients.mother(), kThermometer) - size.at(0, 0.064655F),
                    {97 * size.width, 0.185345F * size.height}};
    if (isOn(ring, kThermometer, band)) {
        snap(kThermometer, turning(moveBeside(ring, kThermometer, ring->size().at(0, -0.4F)), 0));
    }
}

// The drip and the mask go only as far as their tubes let them.

void KP_BornScene::moveTransfusionSp() {
    tool(kDrip)->setY(std::min(tool(kDrip)->y(), 0.75F * kSizeDevice.height));
    if (isOn(prompts.shown(Prompt::Drip), kDrip)) {
        snap(kDrip, turning(moveTo(kToolSeconds, toolLayer->toLocal(patients.armPoint())), 25));
    }
}

void KP_BornScene::moveOxygenMaskSp() {
    tool(kMask)->setX(std::max(tool(kMask)->x(), 0.46F * kSizeDevice.width));
    Node* mouth = patients.mother()->mouth();
    if (isOn(mouth, kMask)) {
        const Vec2 onMouth = patientIndex == 1 ? mouth->size().at(0.43F, 0.5F) : mouth->size().at(0.35F, 0.6F);
        snap(kMask, moveBeside(mouth, kMask, onMouth + Vec2{0, 10}));
    }
}

// The baby's tools. Their targets are not there until the baby is, nor the gauze's until the cord is cut.

void KP_BornScene::moveForcepSp(Tool step) {
    const bool first = step == kForceps;
    const Node* arrow = prompts.shown(first ? Prompt::Forceps : Prompt::SecondForceps);
    if (isOn(arrow, step)) {
        const Vec2 offset = first ? arrow->size().at(0.6F, -0.2F) : arrow->size().at(-0.5F, 0);
        snap(step, turning(moveBeside(arrow, step, offset), first ? 135 : -90));
    }
}

void KP_BornScene::moveScissorSp() {
    const Node* arrow = prompts.shown(Prompt::Scissors);
    if (isOn(arrow, kScissors)) {
        snap(kScissors, turning(moveBeside(arrow, kScissors, arrow->size().at(0.6F, 0)), 87.5F));
    }
}

void KP_BornScene::moveEtamineSp() {
    const Node* arrow = prompts.shown(Prompt::Gauze);
    const Size size = tool(kGauze)->size();
    if (arrow && isOn(arrow, kGauze, around(positionIn(arrow->parent(), kGauze), size))) {
        snap(kGauze, moveBeside(arrow, kGauze, size.at(-0.3F, -0.3F)));
    }
}

void KP_BornScene::moveBathTowelSp() {
    const Node* arrow = prompts.shown(Prompt::Towel);
    if (arrow && isOn(arrow, kTowel, around(positionIn(arrow->parent(), kTowel), tool(kTowel)->size()))) {
        const Vec2 offset = arrow->size().at(PXUtilities::isIpadShow() ? 1.65F : 0.83F, 1.5F);
        snap(kTowel, together(moveBeside(arrow, kTowel, offset), fadeOut(kToolSeconds)));
    }
}

// What the tools do in their places

void KP_BornScene::afterToolMove(Node* placed) {
    switch (stepOf(placed)) {
    case kMeter:
        return startGauge();
    case kEcg:
        return startHeartMonitor();
    case kThermometer:
        return showTemperature(measureTemperature(), tag::kTemperaturePanel);
    case kDrip:
        return tapeDrip();
    case kForceps:
        return slipBehindCord(kForceps, 135);
    case kSecondForceps:
        slipBehindCord(kSecondForceps, -90);
        placed->removeAllChildren();
        return handTo(patients.cord(), placed, kInFront);
    case kScissors:
        slipBehindCord(kScissors, 95);
        return prompts.show(Prompt::Cut);
    case kGauze:
        placed->removeAllChildren();
        handTo(patients.baby(), placed, 3);
        return removeIconPicture();
    case kTowel:
        tool(kTowel)->setFrame("yujin2.png");
        handTo(patients.baby(), placed, kBehind);
        placed->run(wait(1), [this, placed] { afterToolMoveTarget(placed); });
        return;
    default:
        return;
    }
}

void KP_BornScene::afterMovetoTargetBookAnimation(Node* placed) {
    const int step = stepOf(placed);
    if (step < 0) {
        return;
    }
    if (step >= kFirstBabyStep && step < kTowel) {
        setToolStatus(true, tool(step + 1));
    }
    bookPlayAnimation(step);
}

void KP_BornScene::afterToolMoveTarget(Node* placed) {
    if (placed == tool(kForceps)) {
        tool(kForceps)->setTouchEnabled(true);
        afterMovetoTargetBookAnimation(tool(kScissors));
    } else if (placed == tool(kTowel)) {
        wrapBaby();
    }
}

// The mother's read-outs

void KP_BornScene::startGauge() { PressureGauge::addTo(tool(kMeter)); }

void KP_BornScene::startHeartMonitor() {
    tool(kEcg)->setScale(0.8F);
    heartMonitor = HeartMonitor::addTo(toolLayer, 10);
}

void KP_BornScene::tapeDrip() {
    auto* tape = addSprite(toolLayer, "diaoping3.png", kSizeDevice.at(1.2F, 0.5F), {.z = 5});
    tape->setScaleX(-1);
    tape->run(moveTo(kToolSeconds, toolLayer->toLocal(patients.armPoint() - tape->size().at(0.2F, 0.5F))));
}

// The baby

void KP_BornScene::scheduleDaKuSound(float /*seconds*/) { crySound = audio().playEffect("babycry.mp3"); }

// With one half behind the cord and one in front, the tool is seen to grip it.
void KP_BornScene::slipBehindCord(Tool step, float degrees) {
    handTo(patients.cord(), lowerHalves.at(step), kBehind);
    lowerHalves.at(step)->setRotation(degrees);
}

void KP_BornScene::cutCord() {
    audio().playEffect("jianzi.mp3");
    prompts.hide(Prompt::Cut);
    tool(kScissors)->run(rotateTo(kToolSeconds, 90));
    lowerHalves[kScissors]->run(rotateTo(kToolSeconds, 90));

    Node* stump = patients.cutCord();
    handTo(stump, tool(kForceps), kInFront);
    handTo(stump, lowerHalves[kForceps], kBehind);

    // The cord drops out of sight, and takes the second forceps and the scissors with it.
    handTo(patients.cord(), tool(kScissors), kInFront);
    patients.cord()->run(moveTo(0.5F, {patients.cord()->x(), -0.5F * kSizeDevice.height}), [this] { afterCutNavel(); });
}

void KP_BornScene::afterCutNavel() {
    removeIconPicture();
    Node* forceps = tool(kForceps);
    Node* jaw = lowerHalves[kForceps];
    handTo(toolLayer, forceps, 2);
    handTo(forceps, jaw, kBehind);
    forceps->setRotation(0);
    jaw->setRotation(0);
    forceps->setScale(kTools[kForceps].scale);
    forceps->run(moveTo(kToolSeconds, kSizeDevice.at(0.1F, -0.4F)), [this, forceps] { afterToolMoveTarget(forceps); });
}

void KP_BornScene::wrapBaby() {
    patients.baby()->setTexture(textures().get(patients.baby()->pictureOf("1")));
    tool(kTowel)->setZOrder(4);
    const std::array<Node*, 5> covered{tool(kTowel), tool(kGauze), patients.stump(),
                                       patients.baby()->childWithTag(tag::kFirstRash),
                                       patients.baby()->childWithTag(tag::kFirstRash + 1)};
    for (Node* node : covered) {
        node->run(fadeOut(0.3F));
    }
}

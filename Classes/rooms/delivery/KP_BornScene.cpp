// The delivery room's set-up, its passage from mother to baby, and which tools can be taken when.
#include "rooms/delivery/KP_BornScene.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/PXUtilities.h"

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
constexpr int kRaisedTrayZ = 12;
constexpr int kBabyToolZ = 13;

constexpr float kClockSlideSeconds = 0.5F;
/// From the top of the screen down to the middle of the clock's dial, where its hand is pinned: its bells hang under
/// the awning and the coin bar on every screen.
constexpr float kClockDrop = 330;

Vec2 aboveTheScreen() { return kSizeDevice.at(0.5F, 1.5F); }

} // namespace

KP_BornScene::KP_BornScene()
    : WardRoom(
          {.analyticsEvent = "KP_BornScene", .background = "shengchanjian.jpg", .buttonGap = 10, .firstRow = 0.67F}) {}

void KP_BornScene::furnish() {
    // The tray is deeper on a tall screen, and must not hide her arm.
    patientLayer->setY(kToolLine * (kSizeDevice.height - kBaseDesignSize.height));
    initBody();
    initTool();
    playTongKuAnimation();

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
    if (shown(Prompt::Cut) && isTouchOn(touch, tool(kScissors))) {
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
    initBabyBody();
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
    audio().stopEffect(ecgSound);
    unschedule(&KP_BornScene::scheduleXinDianSound);

    tray->setZOrder(kRaisedTrayZ);
    playToolAnimation(tool(kForceps));
}

void KP_BornScene::afterMoveInTool() {
    phase = Phase::Baby;
    freezeTemperature();
}

// Which tools can be taken

bool KP_BornScene::canBeTaken(int step) const {
    const bool isItsTurn =
        step < kFirstBabyStep ? phase == Phase::Mother : step == kFirstBabyStep || isTicked(step - 1);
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

void KP_BornScene::removeSp(Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

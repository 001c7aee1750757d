// What each tool does once it is in its place.
#include "core/DesignSize.h"
#include "rooms/RoomEffects.h"
#include "rooms/delivery/KP_BornScene.h"

using namespace engine;
using namespace delivery;

namespace {

// In percent of the bar: where the climb ends, and the lowest value of the wavering after it.
constexpr float kRestingPressure = 80;

// Among the children of the cord, the stump or a tool.
constexpr int kBehind = -1;
constexpr int kInFront = 2;

/// Gives a node another parent, at the same place on the screen. Its actions go on: a tool's still owes its tick.
void handTo(Node* parent, Node* node, int z) {
    // The place on the screen must be read before the move, because a position counts from the
    // parent. Only the place is kept: rotation and scale then act within the new parent, so
    // callers set them where they matter.
    const Vec2 onScreen = node->parent()->toWorld(node->position());
    node->moveToParent(parent, z);
    node->setPosition(parent->toLocal(onScreen));
}

/// In degrees Fahrenheit. The mother is well: 97.0 to 98.0.
float measureTemperature() { return static_cast<float>(randomBetween(970, 980)) / 10; }

} // namespace

// Called by snap when the tool has arrived, before its tick. The mask has no case, as it only has
// to lie there.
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
        // The lower half already belongs to the cord by now, so clearing the tool's children does
        // not take it away.
        placed->removeAllChildren();
        return handTo(cord, placed, kInFront);
    case kScissors:
        // The scissors stay open here. The prompt for the cut hangs on them, and cutCord does the
        // rest.
        slipBehindCord(kScissors, 95);
        return show(Prompt::Cut);
    case kGauze:
        placed->removeAllChildren();
        handTo(baby, placed, 3);
        return removeIconPicture();
    case kTowel:
        tool(kTowel)->setFrame("yujin2.png");
        handTo(baby, placed, kBehind);
        // The tick does not wait for this second: snap gives it as soon as this method returns,
        // and the wrapping follows.
        placed->run(wait(1), [this, placed] { afterToolMoveTarget(placed); });
        return;
    default:
        return;
    }
}

// A node that is no tool has a negative step and is passed over. Among the baby's tools each tick
// frees the next one, so their steps must be consecutive; the towel is left out because none
// follows it.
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
        // The first forceps are out of the way, which completes the cut, so the tick that snap
        // held back for the scissors is given now.
        afterMovetoTargetBookAnimation(tool(kScissors));
    } else if (placed == tool(kTowel)) {
        wrapBaby();
    }
}

// The mother's read-outs

void KP_BornScene::startGauge() {
    Node* meter = tool(kMeter);
    pressureGauge = place(meter, ProgressBar::create("xueyayi2.png"), meter->size().at(0.6887F, 0.3292F),
                          {.anchor = anchor::kBottom, .z = 12});
    scheduleUpdatePercent();
}

void KP_BornScene::scheduleUpdatePercent(float /*seconds*/) {
    schedule(&KP_BornScene::updateBloodPressurePercent, 0.01F);
}

// The column shoots up, and then wavers.
void KP_BornScene::updateBloodPressurePercent(float /*seconds*/) {
    // One percent at a time, 80 calls take the bar from 0 to its resting value. After that the
    // same method is scheduled at half a second and picks a new height at each call.
    if (pressureGauge->percentage() < kRestingPressure) {
        pressureGauge->setPercentage(pressureGauge->percentage() + 1);
    } else {
        pressureGauge->setPercentage(kRestingPressure + static_cast<float>(randomBelow(10)));
        schedule(&KP_BornScene::updateBloodPressurePercent, 0.5F);
    }
}

void KP_BornScene::startHeartMonitor() {
    tool(kEcg)->setScale(0.8F);
    // It starts beyond the left edge and slides in: from -128 to 96 on a screen 640 wide.
    auto* heartMonitor = addSprite(toolLayer, "xindiantu1.png", kSizeDevice.at(-0.2F, 0.5F), {.z = 10, .scale = 0.8F});
    heartMonitor->setTag(tag::kHeartMonitor);
    heartMonitor->run(moveTo(0.1F, kSizeDevice.at(0.15F, 0.5F)));

    auto* trace = addSprite(heartMonitor, "xindiantu2.png", heartMonitor->size().at(0.22F, 0.65F),
                            {.anchor = anchor::kLeft, .z = 2});
    trace->setTag(tag::kTrace);
    // Only the first twentieth of the trace shows at the start, 10 units of a picture 200 wide.
    trace->setTextureRect({0, 0, trace->width() / 20, trace->height()});
    trace->run(forever(drawTrace("xindiantu2.png"), drawTrace("xindiantu3.png")));

    // The direct call sounds the first beep at once, and the schedule repeats it every second.
    scheduleXinDianSound();
    schedule(&KP_BornScene::scheduleXinDianSound, 1);
}

void KP_BornScene::scheduleXinDianSound(float /*seconds*/) { ecgSound = audio().playEffect("xindiantu.mp3"); }

void KP_BornScene::tapeDrip() {
    auto* tape = addSprite(toolLayer, "diaoping3.png", kSizeDevice.at(1.2F, 0.5F), {.z = 5});
    tape->setScaleX(-1);
    tape->run(moveTo(kToolSeconds, toolLayer->toLocal(armPoint - tape->size().at(0.2F, 0.5F))));
}

// The baby

void KP_BornScene::scheduleDaKuSound(float /*seconds*/) { crySound = audio().playEffect("babycry.mp3"); }

// With one half behind the cord and one in front, the tool is seen to grip it.
void KP_BornScene::slipBehindCord(Tool step, float degrees) {
    handTo(cord, lowerHalves.at(step), kBehind);
    lowerHalves.at(step)->setRotation(degrees);
}

void KP_BornScene::cutCord() {
    audio().playEffect("jianzi.mp3");
    hide(Prompt::Cut);
    tool(kScissors)->run(rotateTo(kToolSeconds, 90));
    lowerHalves[kScissors]->run(rotateTo(kToolSeconds, 90));

    // The stump takes over the cord's position, anchor and depth on the baby, so it appears
    // exactly where the cord was held.
    stump = addSprite(baby, "qidai_2.png", cord->position(), {.anchor = anchor::kTopRight, .z = 2});
    stump->setTag(tag::kStump);
    // Both halves of the first forceps must move to the stump before the cord falls. The lower one
    // has been the cord's child since slipBehindCord and would go down with it.
    handTo(stump, tool(kForceps), kInFront);
    handTo(stump, lowerHalves[kForceps], kBehind);

    // The cord drops out of sight, and takes the second forceps and the scissors with it.
    cord->setTexture(textures().get("qidai_1.png"));
    handTo(cord, tool(kScissors), kInFront);
    // The cord is the baby's child, so the height counts from the baby: -480 on a screen 960 high.
    cord->run(moveTo(0.5F, {cord->x(), -0.5F * kSizeDevice.height}), [this] { afterCutNavel(); });
}

void KP_BornScene::afterCutNavel() {
    removeIconPicture();
    Node* forceps = tool(kForceps);
    Node* jaw = lowerHalves[kForceps];
    handTo(toolLayer, forceps, 2);
    // The jaw is handed over while both halves are still turned. With the forceps set straight
    // first, its place would be worked out in the wrong frame and it would sit askew. As their
    // child it then follows their scale and their way out.
    handTo(forceps, jaw, kBehind);
    forceps->setRotation(0);
    jaw->setRotation(0);
    forceps->setScale(kTools[kForceps].scale);
    forceps->run(moveTo(kToolSeconds, kSizeDevice.at(0.1F, -0.4F)), [this, forceps] { afterToolMoveTarget(forceps); });
}

void KP_BornScene::wrapBaby() {
    baby->setTexture(textures().get(baby->pictureOf("1")));
    // Until now the towel lay behind the baby. At 4 it is above the gauze, which is at 3.
    tool(kTowel)->setZOrder(4);
    // All five must exist: the stump comes from cutCord and the two rashes from initIll. They fade
    // because the baby's new picture takes their place.
    const std::array<Node*, 5> covered{tool(kTowel), tool(kGauze), stump, baby->childWithTag(tag::kFirstRash),
                                       baby->childWithTag(tag::kFirstRash + 1)};
    for (Node* node : covered) {
        node->run(fadeOut(0.3F));
    }
}

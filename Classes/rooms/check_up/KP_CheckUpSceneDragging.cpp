// A tool's way from the tray to its marker, and back.
#include "core/DesignSize.h"
#include "rooms/check_up/KP_CheckUpScene.h"

#include <algorithm>

using namespace engine;

namespace {

// Points of the patient's picture.
constexpr Vec2 kChest{290, 358};
constexpr Vec2 kArm{76, 240};
constexpr Vec2 kBelly{264, 244};

struct Handling {
    Vec2 target;
    /// What the tool puts on her, in fractions of its picture: the chest piece, the needle's point, the nozzle, the
    /// probe's face, the monitor's heart. The tool is taken when that is on the marker, or its anchor is.
    Rect workingPart;
    /// For a tool on a cord: the part of its height below the anchor. It can be lifted no further than that, so the
    /// end of the cord never shows.
    std::optional<float> cord;
};

constexpr std::array<Handling, 5> kHandling{{
    {kChest, {0.08F, 0.85F, 0.8F, 0.14F}, 0.99F},
    {kArm, {0.38F, 0.8F, 0.24F, 0.2F}, std::nullopt},
    {kBelly, {0.28F, 0, 0.44F, 0.2F}, std::nullopt},
    {kBelly, {0, 0.7F, 0.4F, 0.23F}, 0.94F},
    {kBelly, {0.14F, 0.81F, 0.36F, 0.12F}, 0.923F},
}};

} // namespace

Sprite* KP_CheckUpScene::addBlinker(Node* parent, const char* picture, Vec2 position, Vec2 anchor) {
    constexpr int kDim = 100;
    auto* blinker = addSprite(parent, picture, position, {.anchor = anchor, .z = 5, .opacity = kDim});
    blinker->run(forever(fadeTo(0.5F, kOpaque), fadeTo(0.5F, kDim)));
    return blinker;
}

void KP_CheckUpScene::checkToolsMoveScope(VXTouchableSprite* tool) const {
    if (const auto cord = kHandling.at(stepOf(tool)).cord) {
        const float lowest = 0.1F * kSizeDevice.height;
        tool->setY(tool->y() < lowest ? lowest : std::min(tool->y(), *cord * tool->height()));
    }
}

void KP_CheckUpScene::didStartMovingSprite(VXTouchableSprite* tool) {
    if (refusesDrag(tool)) {
        return;
    }
    checkToolsMoveScope(tool);
    toolInHand = tool;
    if (!isBusy()) {
        showTargetOf(tool);
    }
}

/// A tool taken while the room was busy gets its marker now. It must never meet the one that the last tool left.
void KP_CheckUpScene::becomeFree() {
    toolAtWork = nullptr;
    if (toolInHand) {
        showTargetOf(toolInHand);
    }
}

void KP_CheckUpScene::showTargetOf(VXTouchableSprite* tool) {
    const int step = stepOf(tool);
    marker->setPosition(kHandling.at(step).target);
    marker->setVisible(step != kGel || !isGelOn());
    if (step == kGel && isWanted(kGel)) {
        tool->setFrame("BCyaogao2.png");
    }
    tool->stopAllActions();
    tool->setScale(1);
    tool->setZOrder(kLiftedZ);
    replaceIconPicture(step == kProbe && !isWanted(kProbe) ? tools[kGel].get() : tool);
}

/// The probe needs gel, and gel that the probe has not used needs no more.
bool KP_CheckUpScene::isWanted(int step) const {
    return step == kProbe ? isGelOn() : step != kGel || gel != Gel::Spread;
}

void KP_CheckUpScene::didMoveSprite(VXTouchableSprite* tool) {
    checkToolsMoveScope(tool);
    if (!isBusy() && isWanted(stepOf(tool)) &&
        isTaken(tool, kHandling.at(stepOf(tool)).workingPart, marker, anchorOver(tool, marker))) {
        land(tool);
    }
}

void KP_CheckUpScene::land(VXTouchableSprite* tool) {
    marker->setVisible(false);
    tool->setTouchEnabled(false);
    toolInHand = nullptr;
    toolAtWork = tool;

    const Vec2 target = carry(marker->position(), patient, toolLayer);
    switch (stepOf(tool)) {
    case kStethoscope:
        tool->run(moveTo(0.3F, target + marker->size().at(0.4F, 0.4F)), [this] { toolXintiao(); });
        break;
    case kNeedle:
        tool->run(moveTo(0.2F, target), [this] { toolsZhazhen(); });
        break;
    case kGel:
        gel = Gel::Rubbing;
        tool->run(moveTo(0.2F, target + Vec2{0, 20}), [this] { toolsYaogaoCallback(); });
        break;
    case kProbe:
        tool->run(moveTo(0.2F, target), [this] { toolsBChao(); });
        break;
    default:
        tool->run(moveTo(0.3F, target), [this] { toolsTaixinCallback(); });
        raiseMonitorScreen();
    }
}

void KP_CheckUpScene::didEndMovingSprite(VXTouchableSprite* tool) {
    toolInHand = nullptr;
    removeIconPicture();
    marker->setVisible(false);
    tool->setZOrder(kRestingZ);
    tool->setTouchEnabled(false);
    tool->run(returnToTray(tool));
}

Action* KP_CheckUpScene::returnToTray(VXTouchableSprite* tool) {
    return sequence(moveTo(0.3F, homeOf(tool)), [this, tool] { toolsMoveToDeskCallback(tool); });
}

void KP_CheckUpScene::toolsMoveToDeskCallback(VXTouchableSprite* tool) {
    const bool rubbing = gel == Gel::Rubbing; // The bottle is back long before its gel is rubbed in.
    tool->setTouchEnabled(!isTicked(stepOf(tool)) && !rubbing);
    if (tool == tools[kGel]) {
        tool->setFrame("BCyaogao1.png");
    }
    if (tool == toolAtWork && !rubbing) {
        becomeFree();
    }
}

bool KP_CheckUpScene::onTouchBegan(const Touch& touch) {
    if (!offerTouchedLock(touch) && isTouchOn(touch, tools[kNeedle])) {
        if (needle == Needle::OnArm) {
            drawBlood();
        } else if (needle == Needle::OnStand) {
            fillTube();
        }
    }
    return true; // Any touch may turn into rubbing.
}

void KP_CheckUpScene::onTouchMoved(const Touch& /*touch*/) {
    if (rubbingHand) {
        rubGel();
    }
}

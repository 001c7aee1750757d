// A tool in the hand: when it is near enough to its target, and where it then jumps.
#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/delivery/KP_BornScene.h"

#include <algorithm>

using namespace engine;
using namespace delivery;

namespace {

// The origin lies half a size down and left of the centre: 100 by 60 around (200, 300) starts at
// (150, 270).
Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

} // namespace

std::string KP_BornScene::hintPictureFor(const Node* held) const { return kTools.at(stepOf(held)).hint; }

void KP_BornScene::didStartMovingSprite(VXTouchableSprite* sprite) {
    if (refusesDrag(sprite)) {
        return;
    }
    const int step = stepOf(sprite);
    // A tool caught on its way home would otherwise still be pulled there by moveHome, against the
    // finger.
    sprite->stopAllActions();
    // A miss leaves the tool at its scaleOnMiss, so full size is restored at each pick-up.
    sprite->setScale(1);
    replaceIconPicture(sprite);
    if (const auto prompt = kTools.at(step).prompt) {
        show(*prompt);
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
        hide(*prompt);
    }
}

// The tool's position is read as a point on toolLayer, so this holds while the tool hangs there,
// before an effect hands it to the cord or the baby.
Vec2 KP_BornScene::positionIn(const Node* space, Tool step) const {
    return carry(tool(step)->position(), toolLayer, space);
}

// The offset is added among the target's siblings, and only then is the sum carried to the tool's
// own parent. It therefore counts in the units of the target's parent.
Action* KP_BornScene::moveBeside(const Node* target, Tool step, Vec2 offset) const {
    return moveTo(kToolSeconds, carry(target->position() + offset, target->parent(), tool(step)->parent()));
}

Action* KP_BornScene::turning(Action* move, float degrees) { return together(move, rotateTo(kToolSeconds, degrees)); }

// The tool is marked and made untouchable before it sets off, so the rest of the drag cannot place
// it twice. On arrival its effect comes first and its tick second. The scissors are ticked later,
// through afterToolMoveTarget.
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

// The target is checked here as well, because anchorOver would be given it before the other
// overload could refuse a null.
bool KP_BornScene::isOn(const Node* target, Tool step) const {
    return target && isOn(target, step, anchorOver(tool(step), target));
}

// The mother's tools

void KP_BornScene::moveTonometerSp() {
    const Node* ring = shown(Prompt::Meter);
    const Size size = tool(kMeter)->size();
    // The ring has to be checked first, since its parent is needed to work out the rectangle. That
    // starts at the meter's position and has the meter's full size.
    if (ring && isOn(ring, kMeter, Rect{positionIn(ring->parent(), kMeter), size})) {
        snap(kMeter, moveBeside(ring, kMeter, {-0.45F * ring->width(), -0.45F * size.height}));
    }
}

// The electrode and the thermometer reach far to their right, so lifting them to their ring's height is enough.
// Each band is measured where its ring hangs: the electrode's on the body container, the thermometer's on the mother.

void KP_BornScene::moveCardiogramSp() {
    const Node* ring = shown(Prompt::Ecg);
    const Size size = tool(kEcg)->size();
    // The band's upper edge is level with the electrode's position and its lower edge about 7% of
    // the height below: 7 units for a picture 100 high.
    const Rect band{positionIn(bodyContainer, kEcg) - size.at(0.29605F, 0.069692F),
                    {96 * size.width, 0.069692F * size.height}};
    if (isOn(ring, kEcg, band)) {
        snap(kEcg, moveBeside(ring, kEcg, ring->size().at(-0.5F, 0)));
    }
}

void KP_BornScene::moveThermometerSp() {
    const Node* ring = shown(Prompt::Thermometer);
    const Size size = tool(kThermometer)->size();
    // The band runs from 0.065 of the height below the position to 0.121 above it. For a picture
    // 232 high that is 15 down and 28 up.
    const Rect band{positionIn(mother, kThermometer) - size.at(0, 0.064655F),
                    {97 * size.width, 0.185345F * size.height}};
    if (isOn(ring, kThermometer, band)) {
        snap(kThermometer, turning(moveBeside(ring, kThermometer, ring->size().at(0, -0.4F)), 0));
    }
}

// The drip and the mask go only as far as their tubes let them.

void KP_BornScene::moveTransfusionSp() {
    // The limit is set before the test, so the test sees the drip where it is drawn. On a screen
    // 960 high it stops at 720.
    tool(kDrip)->setY(std::min(tool(kDrip)->y(), 0.75F * kSizeDevice.height));
    if (isOn(shown(Prompt::Drip), kDrip)) {
        // The ring only decides the hit. The drip itself goes to armPoint, a point on the screen
        // that initBody has measured.
        snap(kDrip, turning(moveTo(kToolSeconds, toolLayer->toLocal(armPoint)), 25));
    }
}

void KP_BornScene::moveOxygenMaskSp() {
    // The mask is held to the right of this line: x is at least 294.4 on a screen 640 wide.
    tool(kMask)->setX(std::max(tool(kMask)->x(), 0.46F * kSizeDevice.width));
    Node* mouth = mother->mouth();
    if (isOn(mouth, kMask)) {
        // The first offset fits the face of patient 1, the second the others. A mouth of 100 by 50
        // gives patient 1 (43, 25), and the 10 added below makes it (43, 35).
        const Vec2 onMouth = patientIndex == 1 ? mouth->size().at(0.43F, 0.5F) : mouth->size().at(0.35F, 0.6F);
        snap(kMask, moveBeside(mouth, kMask, onMouth + Vec2{0, 10}));
    }
}

// The baby's tools. Their targets are not there until the baby is, nor the gauze's until the cord is cut.

void KP_BornScene::moveForcepSp(Tool step) {
    const bool first = step == kForceps;
    const Node* arrow = shown(first ? Prompt::Forceps : Prompt::SecondForceps);
    if (isOn(arrow, step)) {
        const Vec2 offset = first ? arrow->size().at(0.6F, -0.2F) : arrow->size().at(-0.5F, 0);
        // These angles have to agree with those that afterToolMove gives the lower halves, or the
        // two halves of the forceps would not line up.
        snap(step, turning(moveBeside(arrow, step, offset), first ? 135 : -90));
    }
}

void KP_BornScene::moveScissorSp() {
    const Node* arrow = shown(Prompt::Scissors);
    if (isOn(arrow, kScissors)) {
        // The lower half is turned to 95, which leaves the blades 7.5 degrees open until cutCord
        // brings both to 90.
        snap(kScissors, turning(moveBeside(arrow, kScissors, arrow->size().at(0.6F, 0)), 87.5F));
    }
}

void KP_BornScene::moveEtamineSp() {
    const Node* arrow = shown(Prompt::Gauze);
    const Size size = tool(kGauze)->size();
    if (arrow && isOn(arrow, kGauze, around(positionIn(arrow->parent(), kGauze), size))) {
        // Unlike the other offsets from an arrow, this one is a share of the gauze's own size.
        snap(kGauze, moveBeside(arrow, kGauze, size.at(-0.3F, -0.3F)));
    }
}

void KP_BornScene::moveBathTowelSp() {
    const Node* arrow = shown(Prompt::Towel);
    if (arrow && isOn(arrow, kTowel, around(positionIn(arrow->parent(), kTowel), tool(kTowel)->size()))) {
        const Vec2 offset = arrow->size().at(PXUtilities::isIpadShow() ? 1.65F : 0.83F, 1.5F);
        snap(kTowel, together(moveBeside(arrow, kTowel, offset), fadeOut(kToolSeconds)));
    }
}

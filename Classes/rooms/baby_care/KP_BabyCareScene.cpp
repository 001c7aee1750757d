// The baby-care room: its set-up, its part in the rooms' frame, its tools and the baby's expressions.
#include "rooms/baby_care/KP_BabyCareScene.h"

#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"

#include <algorithm>

using namespace engine;
using namespace baby_care;

namespace {

// Two kinds of tool share this room. The eye drops, thermometer and patch come in through the
// sprite-drag callbacks, while the tissue and the puff are made at a touch on their box and moved
// by the touch callbacks. A hit with a dragged tool or the tissue sets `working`, which holds off
// other treatment until that tool's last action clears it; the puff does not set it and can treat
// both rashes in one hold. Ticks go through afterMovetooTarget, which looks at opacity, so a
// complaint has to finish fading before its tool's trip ends.
constexpr TreatmentRoom::Lock kPatchLock{.tag = tag::kLock,
                                         .price = 100,
                                         .dialogPicture = "uk_tuiret.png",
                                         .toolId = 0,
                                         .dialogZ = 20,
                                         .key = "unlock_plaster"};

constexpr int kDropCount = 3;
// Must cover the slowest part of the treatment: the third drop ends at 0.9 + 0.3 + 0.3 = 1.5 s,
// and the gunk at 0.5 + 1 = 1.5 s. If it were shorter, the dropper could be home before the gunk
// reached opacity 0, and the step would miss its tick.
constexpr float kDrippingSeconds = 1.5F;
constexpr float kMeasuringSeconds = 3;
constexpr float kCoolingSeconds = 1.5F;

/// What a thermometer of this size senses, with its anchor, the far end of its beam, at `point`. Its picture shows
/// the beam level with the lens, a quarter of its height above the anchor, and the band is lifted to there.
Rect beamOf(Vec2 point, Size size) {
    // For a picture 232 high the band is 43 high and starts 58 - 21.5 = 36.5 above the anchor, so
    // its middle is at 58, a quarter of the height.
    constexpr float kHeight = 43.0F / 232;
    constexpr float kFoot = 0.25F - kHeight / 2;
    return {point.x, point.y + size.height * kFoot, size.width * 97 / 226, size.height * kHeight};
}

// Near the middle of the top edge, so the sheet hangs down from the finger.
constexpr Vec2 kTissuePinch{32.0 / 63, 29.0 / 30};

/// Where a finger wipes the first or the second drip, in the body's space.
Rect reachOf(const Node* snot, int index) {
    // A snot's position is its top left corner. One 20 wide and 40 high at (100, 200) gives x 80
    // to 120 and y 160 to 220 for the first, and x 84 to 124 for the second: wider than the drip,
    // and reaching half its height above it.
    const Vec2 corner = snot->position() - snot->size().at(index == 0 ? 1 : 0.8F, 1);
    return {corner, {2 * snot->width(), 1.5F * snot->height()}};
}

// Takes 2 x 3 x 0.2 = 1.2 s, longer than the 0.6 s fade of the drip being wiped. The points are
// absolute, so the first stroke also brings the sheet to the nose from wherever the finger had it.
Action* dabAt(Vec2 nose) {
    constexpr Vec2 kStroke{0, 10};
    return repeat(2, moveTo(0.2F, nose + kStroke), moveTo(0.2F, nose), moveTo(0.2F, nose - kStroke));
}

constexpr float kSmileSeconds = 1.2F;
constexpr float kLaughInterval = 2;

} // namespace

KP_BabyCareScene::KP_BabyCareScene()
    : WardRoom({.analyticsEvent = "KP_BabyCareScene", .background = "dimian.jpg", .buttonGap = 0, .firstRow = 0.57F}) {}

// The body comes first, since the complaints are its children and the tools' hit tests use its
// space. The sniffle needs the snots that initIll makes.
void KP_BabyCareScene::furnish() {
    patient.initBody(patientLayer, belowPlus());
    initTool();
    patient.initIll();
    patient.playBitiAnimation();
    startBlinking();
}

// Tools are added in the order of `kTools`, which is that of Step, so that `tools[step]` finds the
// right one. All start with touch off; restoreTools then switches on the dragged ones, and the two
// boxes stay off because the room handles their touches itself.
void KP_BabyCareScene::initTool() {
    addSprite(patientLayer, "chuang.png", kSizeDevice.at(0.5F, 0), {.anchor = anchor::kBottom});
    addTray();

    for (const ToolSpec& spec : kTools) {
        const bool shifted = &spec == &kTools[kThermometer] && PXUtilities::isIpadShow();
        const Vec2 home = shifted ? kTabletThermometerHome : spec.home;
        addTool(spec.picture, spec.icon, spec.coins, kSizeDevice.at(home.x, home.y),
                {.anchor = spec.anchor, .z = 1, .scale = 0.8F})
            ->setTouchEnabled(false);
    }

    // The left half of the thermometer's picture is kept for its beam, and lies over the powder box.
    setGrip(tools[kThermometer], 57.0F / 113, 0);

    // Before restoreTools, which asks isLocked and must find the lock in place.
    toolsAddLockItem(tools[kFeverPatch], kPatchLock, tools[kFeverPatch]->size().centre());
    restoreTools();
}

// Tissue and puff are known only by being in their slots, so ask while they are still there. The
// tool must not be null: an empty tissue slot would match it.
baby_care::Step KP_BabyCareScene::stepServedBy(const Node* tool) const {
    if (tool == tissue.sprite) {
        return kTissues;
    }
    return tool == puff.sprite ? kPowder : static_cast<baby_care::Step>(stepOf(tool));
}

std::string KP_BabyCareScene::hintPictureFor(const Node* tool) const { return kTools[stepServedBy(tool)].hint; }

// For the eyes, snots and rashes both of the pair must be at opacity 0, so the first cured eye
// brings no tick. The thermometer and the patch have no complaint to clear and are ticked after
// their first use.
void KP_BabyCareScene::afterMovetooTarget(const Node* tool) {
    const auto step = stepServedBy(tool);
    if (patient.isCured(step) && !isTicked(step)) {
        bookPlayAnimation(step);
    }
}

// `except` keeps whatever state it has, and a locked tool stays off even when the others are
// enabled.
void KP_BabyCareScene::setAllToolsTouchEnableWithOut(bool enabled, VXTouchableSprite* except) {
    for (const auto step : kDraggedTools) {
        if (tools[step] != except) {
            switchTool(tools[step], enabled && !isLocked(tools[step]));
        }
    }
}

void KP_BabyCareScene::restoreTools() { setAllToolsTouchEnableWithOut(!notebookOpen, working); }

void KP_BabyCareScene::toNext(Ref* /*sender*/) {
    calmNextButton();
    if (temperaturePanel) {
        removeSp(temperaturePanel);
    }
    closeVisit(Exit::Next);
}

// The panel is only paused, not removed as in toNext, because closeCongratulationsAlert can bring
// the visit back and resume it.
void KP_BabyCareScene::toSkip(Ref* /*sender*/) {
    if (temperaturePanel) {
        temperaturePanel->pause();
    }
    closeVisit(Exit::Skip);
}

void KP_BabyCareScene::closeCongratulationsAlert() {
    WardRoom::closeCongratulationsAlert();
    if (temperaturePanel) {
        temperaturePanel->resume();
    }
}

// The eye drops, the thermometer and the fever patch. Each is dragged until it touches its target, snaps onto it,
// does its work and flies home.

void KP_BabyCareScene::didStartMovingSprite(VXTouchableSprite* tool) {
    if (refusesDrag(tool)) {
        return;
    }
    tool->stopAllActions(); // It may have been caught on its way home.
    replaceIconPicture(tool);
    // The thermometer and the patch aim at this marker, and their move handlers do nothing without
    // it. The eye drops aim at the eyes themselves.
    if (tool != tools[kEyeDrops]) {
        patient.showThermometerPrompt();
    }
    if (tool == tools[kThermometer]) {
        playBiYan();
        tool->setFrame(TemperaturePanel::kThermometerInUse);
    }
}

void KP_BabyCareScene::didMoveSprite(VXTouchableSprite* tool) {
    if (working) {
        return;
    }
    if (tool == tools[kEyeDrops]) {
        moveEyeDrop(tool);
    } else if (tool == tools[kThermometer]) {
        moveThermometerSp(tool);
    } else {
        movePlasterSp(tool);
    }
}

void KP_BabyCareScene::didEndMovingSprite(VXTouchableSprite* tool) {
    removeIconPicture();
    if (tool != tools[kEyeDrops]) {
        patient.changeThermometerPrompt();
    }
    if (tool == tools[kThermometer]) {
        updateLook();
        tool->setFrame(TemperaturePanel::kThermometerAtRest);
    }
    // No target was met, so the tool goes back without a tick.
    tool->run(moveHome(tool));
}

// The first eye still to be treated that the nozzle meets is taken, and one drag treats one eye.
// Marking its gunk as not shown at once keeps it from being chosen again, while the picture stays
// to fade later.
void KP_BabyCareScene::moveEyeDrop(VXTouchableSprite* dropper) {
    for (const Sprite* eye : body()->eyes()) {
        if (patient.gunkOn(eye)->getShow() &&
            isTaken(dropper, kTools[kEyeDrops].workingPart, eye, anchorOver(dropper, eye))) {
            stopLookAnimation();
            patient.gunkOn(eye)->setShow(false);
            beginWork(dropper);
            // The eye hangs under the body and the dropper under the tool layer, so the point is
            // converted between the two.
            const Vec2 overEye = pointOf(eye, anchor::kTop, toolLayer);
            dropper->run(together(rotateTo(kToolSeconds, -180), moveTo(kToolSeconds, overEye)),
                         [=, this] { afterMoveTool(dropper, eye); });
            return;
        }
    }
}

void KP_BabyCareScene::moveThermometerSp(VXTouchableSprite* thermometer) {
    const Node* marker = patient.foreheadMarker();
    if (!marker) {
        return;
    }
    const Rect beam = beamOf(carry(thermometer->position(), toolLayer, body()), thermometer->size());
    if (!isTaken(thermometer, kTools[kThermometer].workingPart, marker, beam)) {
        return;
    }
    beginWork(thermometer);
    // Read before the marker is dismissed below. The anchor goes left of and below the marker
    // because the beam lies to the right of it and higher up.
    const Vec2 aim = marker->position() - marker->size().at(0.2F, 0.5F);
    thermometer->run(moveTo(kToolSeconds, carry(aim, body(), toolLayer)), [=, this] { afterMoveTool(thermometer); });
    patient.changeThermometerPrompt();
}

// The patch rests on the forehead for its cooling time before afterMoveTool, which adds no further
// stay. From here on the thermometer reads 96.0 to 97.9.
void KP_BabyCareScene::movePlasterSp(VXTouchableSprite* patch) {
    const Node* marker = patient.foreheadMarker();
    if (!marker || !isTaken(patch, kTools[kFeverPatch].workingPart, marker, anchorOver(patch, marker))) {
        return;
    }
    beginWork(patch);
    patchApplied = true;
    patch->run(moveTo(kToolSeconds, carry(marker->position(), body(), toolLayer)), wait(kCoolingSeconds),
               [=, this] { afterMoveTool(patch); });
    patient.changeThermometerPrompt();
}

void KP_BabyCareScene::beginWork(VXTouchableSprite* tool) {
    working = tool;
    tool->setTouchEnabled(false);
}

// `eye` is needed for the eye drops and unused otherwise. Turning back to 0 undoes the dropper's
// half turn and leaves the other tools as they are.
void KP_BabyCareScene::afterMoveTool(VXTouchableSprite* tool, const Node* eye) {
    float stay = 0;
    if (tool == tools[kEyeDrops]) {
        dripFrom(tool);
        patient.gunkOn(eye)->run(wait(0.5F), fadeOut(1));
        stay = kDrippingSeconds;
    } else if (tool == tools[kThermometer]) {
        showTemperature(measureTemperature(patchApplied), tag::kTemperaturePanel);
        stay = kMeasuringSeconds;
    }
    tool->run(wait(stay), together(moveHome(tool), rotateTo(kToolSeconds, 0)),
              [=, this] { afterToolMovetoTarget(tool); });
}

void KP_BabyCareScene::afterToolMovetoTarget(VXTouchableSprite* tool) {
    removeIconPicture();
    afterMovetooTarget(tool);
    // Cleared before restoreTools, which would otherwise pass over this tool and leave it
    // untouchable.
    working = nullptr;
    restoreTools();
    if (tool != tools[kThermometer]) {
        // The smile ends in updateLook, which also brings back the blinking that moveEyeDrop
        // stopped.
        playSmile(false);
        return;
    }
    if (temperaturePanel) {
        temperaturePanel->run(TemperaturePanel::slideOut(), [this] { removeSp(temperaturePanel); });
    }
    tool->setFrame(TemperaturePanel::kThermometerAtRest);
    updateLook();
}

void KP_BabyCareScene::dripFrom(VXTouchableSprite* dropper) {
    // The dropper hangs upside down, so in its space a drop is turned over and falls upwards.
    for (int i = 0; i < kDropCount; ++i) {
        auto* drop = place(dropper, KP_Element::create("yanyaoshui2.png"), dropper->size().at(0.5F, 90.0F / 92),
                           {.anchor = anchor::kBottom, .z = -1, .scale = 0.6F, .visible = false});
        drop->setTag(tag::kFirstDrop + i);
        drop->setRotation(180);
        // The drops start at 0.3, 0.6 and 0.9 s, each falling for 0.3 s and fading for 0.3 s. The
        // positive y is downwards on the screen because the dropper is upside down.
        drop->run(
            wait(0.3F * static_cast<float>(i + 1)), [drop] { delegentDiAnimation(drop); },
            moveBy(0.3F, {0, patient.faceSpec().dropFall}), fadeOut(0.3F));
    }
}

// The tissue and the powder puff. A touch on their box puts one under the finger, to wipe or to rub with.

bool KP_BabyCareScene::onTouchBegan(const Touch& touch) {
    if (working || offerTouchedLock(touch)) {
        return true;
    }
    if (!tissue.sprite && isTouchOn(touch, tools[kTissues])) {
        tissue = takeInHand("chouzhi2.png", touch, kTissuePinch);
        replaceIconPicture(tissue.sprite);
    }
    if (isTouchOn(touch, tools[kPowder])) {
        // One puff at a time, but each touch on the box adds a cloud. The puff must exist first,
        // as the cloud is its child.
        if (!puff.sprite) {
            takePuff(touch);
        }
        shuangshenEffect();
    }
    return true;
}

void KP_BabyCareScene::onTouchMoved(const Touch& touch) {
    if (working) {
        return;
    }
    const Vec2 point = PXUtilities::getPointInParentNode(touch, toolLayer);
    // An empty `finger` equals no touch id, so a sheet or puff that is on its way stays out of the
    // finger's control.
    if (tissue.finger == touch.id) {
        tissue.sprite->setPosition(point);
        wipeAt(carry(point, toolLayer, body()));
    }
    if (puff.finger == touch.id) {
        puff.sprite->setPosition(point);
        rubAt(carry(point, toolLayer, body()));
    }
}

// Runs even while a tool is working, so a held puff is not left hanging. A tissue that has wiped
// has already lost its finger and is not discarded twice.
void KP_BabyCareScene::onTouchEnded(const Touch& touch) {
    if (tissue.finger == touch.id) {
        tissue.finger.reset();
        tissue.sprite->run(discardTissue());
    }
    if (puff.finger == touch.id) {
        puff.finger.reset();
        puff.sprite->run(moveHome(tools[kPowder]), [this] { removeSp(puff.sprite); });
        updateLook();
        patient.changePrompt(0);
    }
}

KP_BabyCareScene::Handheld KP_BabyCareScene::takeInHand(const char* picture, const Touch& touch, Vec2 anchor) {
    auto* sprite = place(toolLayer, VXTouchableSprite::create(picture),
                         PXUtilities::getPointInParentNode(touch, toolLayer), {.anchor = anchor, .z = 5});
    sprite->setTouchEnabled(false);
    return {sprite, touch.id};
}

void KP_BabyCareScene::takePuff(const Touch& touch) {
    tools[kPowder]->setFrame("feiziefen2.png");
    puff = takeInHand("feizifen2.png", touch, anchor::kCentre);
    playSmile(true);
    patient.showPrompt();
    replaceIconPicture(puff.sprite);
}

void KP_BabyCareScene::shuangshenEffect() {
    place(puff.sprite, ParticleSystem::create("shuangshenfen.plist"), puff.sprite->size().at(0.5F, 0.55F), {.z = -1})
        ->removeWhenFinished();
}

// One sheet wipes one drip and is then spent, so a nose with two drips takes two tissues.
void KP_BabyCareScene::wipeAt(Vec2 onBody) {
    for (int i = 0; i < 2; ++i) {
        KP_Element* snot = patient.snots()[i];
        // Held by its top edge, the sheet wipes what it covers, as well as what the finger is on.
        if (snot->getShow() &&
            isTaken(tissue.sprite, kTools[kTissues].workingPart, snot, Rect{onBody, {}}, reachOf(snot, i))) {
            snot->setShow(false);
            // Both sniffles stop before the fade starts. The first snot's loop calls
            // playBitiAnimation, which stops all actions on both and would cut the fade short.
            for (KP_Element* either : patient.snots()) {
                either->stopAllActions();
            }
            snot->run(fadeOut(0.6F));

            beginWork(tissue.sprite);
            tissue.finger.reset();
            tissue.sprite->run(dabAt(pointOf(snot, anchor::kTop, toolLayer)), discardTissue());
            playSmile(false);
            return;
        }
    }
}

// There is no early return and no `working` here, so the puff stays in hand and can go on to the
// other rash. Markers count from 1, hence i + 1.
void KP_BabyCareScene::rubAt(Vec2 onBody) {
    for (int i = 0; i < 2; ++i) {
        KP_Element* rash = patient.rashes()[i];
        if (rash->getShow() && isTaken(puff.sprite, kTools[kPowder].workingPart, rash, Rect{onBody, {}})) {
            rash->setShow(false);
            patient.changePrompt(i + 1);
            // A quick hand has the puff back before the rash has faded, and has earned the tick all the same.
            rash->run(fadeOut(0.8F), [this] {
                if (!puff.sprite) {
                    afterMovetooTarget(tools[kPowder]);
                }
            });
        }
    }
}

Action* KP_BabyCareScene::discardTissue() {
    // The x is read when the action is built, so after a wipe the sheet slides back towards where
    // the finger let go. On a screen 1000 high it ends at y = -300.
    const Vec2 outOfSight{tissue.sprite->x(), -0.3F * kSizeDevice.height};
    return sequence(moveTo(kToolSeconds, outOfSight), [this] { removeSp(tissue.sprite); });
}

// `working` is cleared only if this tissue holds it: a tissue dropped unused must not release
// another tool. That is checked before putAway, which takes the sprite away.
void KP_BabyCareScene::removeSp(const Node* node) {
    if (node == temperaturePanel) {
        freezeTemperature();
        dismiss(temperaturePanel);
    } else if (node == tissue.sprite) {
        if (node == working) {
            working = nullptr;
        }
        putAway(tissue);
    } else if (node == puff.sprite) {
        putAway(puff);
        tools[kPowder]->setFrame(kTools[kPowder].picture);
    }
}

void KP_BabyCareScene::putAway(Handheld& held) {
    removeIconPicture();
    // Before dismiss, because stepServedBy recognises the sprite by its slot.
    afterMovetooTarget(held.sprite);
    dismiss(held.sprite);
}

// The baby's expressions, and the laugh that goes with them.

void KP_BabyCareScene::playZhaYanAnimation(float /*seconds*/) { body()->blink(); }

// The interval is drawn once per call and then repeats until stillFace unschedules it.
void KP_BabyCareScene::startBlinking() {
    playZhaYanAnimation();
    schedule(&KP_BabyCareScene::playZhaYanAnimation, static_cast<float>(randomBetween(3, 5)));
}

// Leaves the repeating laugh scheduled; playBiYan and updateLook end that themselves.
void KP_BabyCareScene::stillFace() {
    body()->holdFaceStill();
    unschedule(&KP_BabyCareScene::playZhaYanAnimation);
    audio().stopEffect(laughSound);
}

// A looped smile has no end of its own: whoever starts it must call updateLook, as onTouchEnded
// does for the puff.
void KP_BabyCareScene::playSmile(bool loop) {
    stillFace();
    body()->look(Baby::Eyes::Smiling, Baby::Mouth::Laughing);
    scheduleSmileSound();
    if (loop) {
        schedule(&KP_BabyCareScene::scheduleSmileSound, kLaughInterval);
    } else {
        body()->mouth()->run(wait(kSmileSeconds), [this] { updateLook(); });
    }
}

void KP_BabyCareScene::scheduleSmileSound(float /*seconds*/) { laughSound = audio().playEffect("babylaugh.mp3"); }

void KP_BabyCareScene::playBiYan() {
    stillFace();
    unschedule(&KP_BabyCareScene::scheduleSmileSound);
    body()->look(Baby::Eyes::Shut, Baby::Mouth::Resting);
}

void KP_BabyCareScene::stopLookAnimation() {
    stillFace();
    body()->look(Baby::Eyes::Open, Baby::Mouth::Resting);
}

void KP_BabyCareScene::updateLook() {
    stopLookAnimation();
    unschedule(&KP_BabyCareScene::scheduleSmileSound);
    startBlinking();
}

void KP_BabyCareScene::playDaKuAnimation() {
    stillFace();
    body()->weep("zuoyan");
    body()->mouth()->run(forever(animate(0.3F, {body()->pictureOf("zui1"), body()->pictureOf("zui2")})));
}

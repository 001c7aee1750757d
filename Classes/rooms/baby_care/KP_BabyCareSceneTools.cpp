// The eye drops, the thermometer and the fever patch. Each is dragged until it touches its target, snaps onto it,
// does its work and flies home.
#include "rooms/baby_care/KP_BabyCareScene.h"

using namespace engine;
using namespace baby_care;

namespace {

// Turns the drag of one of three tools into a treatment of the face. Each move tests the tool
// against its target; a hit goes through beginWork, a snap into place, afterMoveTool for the
// effect, the flight home and afterToolMovetoTarget, which clears `working`. While `working` is
// set, didMoveSprite tests nothing, so one treatment runs at a time. A tool let go short of its
// target skips all this and flies home from didEndMovingSprite. patchApplied carries over from the
// fever patch to the thermometer's next reading.
constexpr int kDropCount = 3;
// The third drop waits 0.9 seconds, falls for 0.3 and fades for 0.3, so a shorter stay would take
// the dropper home with a drop still showing.
constexpr float kDrippingSeconds = 1.5F;
constexpr float kMeasuringSeconds = 3;
constexpr float kCoolingSeconds = 1.5F;

/// What a thermometer of this size senses, with its anchor, the far end of its beam, at `point`. Its picture shows
/// the beam level with the lens, a quarter of its height above the anchor, and the band is lifted to there.
Rect beamOf(Vec2 point, Size size) {
    // For a picture 232 high the band is 43 high and starts 36.5 above the anchor, so its middle
    // lies at 58, a quarter of the height.
    constexpr float kHeight = 43.0F / 232;
    constexpr float kFoot = 0.25F - kHeight / 2;
    return {point.x, point.y + size.height * kFoot, size.width * 97 / 226, size.height * kHeight};
}

} // namespace

void KP_BabyCareScene::didStartMovingSprite(VXTouchableSprite* tool) {
    if (refusesDrag(tool)) {
        return;
    }
    tool->stopAllActions(); // It may have been caught on its way home.
    replaceIconPicture(tool);
    if (tool != tools[kEyeDrops]) {
        showThermometerPrompt();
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
        changeThermometerPrompt();
    }
    if (tool == tools[kThermometer]) {
        updateLook();
        tool->setFrame(TemperaturePanel::kThermometerAtRest);
    }
    tool->run(moveHome(tool));
}

void KP_BabyCareScene::moveEyeDrop(VXTouchableSprite* dropper) {
    for (const Sprite* eye : body->eyes()) {
        if (gunkOn(eye)->getShow() && isTaken(dropper, kTools[kEyeDrops].workingPart, eye, anchorOver(dropper, eye))) {
            stopLookAnimation();
            // The eye counts as treated from here on, though its gunk fades only once the dropper
            // is in place.
            gunkOn(eye)->setShow(false);
            beginWork(dropper);
            const Vec2 overEye = pointOf(eye, anchor::kTop, toolLayer);
            dropper->run(together(rotateTo(kToolSeconds, -180), moveTo(kToolSeconds, overEye)),
                         [=, this] { afterMoveTool(dropper, eye); });
            return;
        }
    }
}

void KP_BabyCareScene::moveThermometerSp(VXTouchableSprite* thermometer) {
    if (!foreheadMarker) {
        return;
    }
    const Rect beam = beamOf(carry(thermometer->position(), toolLayer, body), thermometer->size());
    if (!isTaken(thermometer, kTools[kThermometer].workingPart, foreheadMarker, beam)) {
        return;
    }
    beginWork(thermometer);
    // The anchor stops to the left of the marker's position and below it, as the beam runs to the
    // right and above the anchor. A marker 100 by 50 at (300, 400) gives (280, 375).
    const Vec2 aim = foreheadMarker->position() - foreheadMarker->size().at(0.2F, 0.5F);
    thermometer->run(moveTo(kToolSeconds, carry(aim, body, toolLayer)), [=, this] { afterMoveTool(thermometer); });
    changeThermometerPrompt();
}

void KP_BabyCareScene::movePlasterSp(VXTouchableSprite* patch) {
    if (!foreheadMarker ||
        !isTaken(patch, kTools[kFeverPatch].workingPart, foreheadMarker, anchorOver(patch, foreheadMarker))) {
        return;
    }
    beginWork(patch);
    // Set on landing. No reading can start before the patch is home again, so the next one finds
    // it true.
    patchApplied = true;
    patch->run(moveTo(kToolSeconds, carry(foreheadMarker->position(), body, toolLayer)), wait(kCoolingSeconds),
               [=, this] { afterMoveTool(patch); });
    changeThermometerPrompt();
}

void KP_BabyCareScene::beginWork(VXTouchableSprite* tool) {
    working = tool;
    // Touch is turned off so that a finger cannot drag the tool against its snap.
    tool->setTouchEnabled(false);
}

void KP_BabyCareScene::afterMoveTool(VXTouchableSprite* tool, const Node* eye) {
    // The fever patch has already waited kCoolingSeconds in place, so its stay is zero.
    float stay = 0;
    if (tool == tools[kEyeDrops]) {
        dripFrom(tool);
        gunkOn(eye)->run(wait(0.5F), fadeOut(1));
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
    working = nullptr;
    restoreTools();
    if (tool != tools[kThermometer]) {
        playSmile(false);
        return;
    }
    if (temperaturePanel) {
        // The panel stays until it has slid out; only then does removeSp freeze the reading and
        // dismiss it.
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
        // With starts at 0.3, 0.6 and 0.9 seconds and falls of 0.3, each drop sets off as the one
        // before it ends its fall.
        drop->run(
            wait(0.3F * static_cast<float>(i + 1)), [drop] { delegentDiAnimation(drop); },
            moveBy(0.3F, {0, faceSpec().dropFall}), fadeOut(0.3F));
    }
}

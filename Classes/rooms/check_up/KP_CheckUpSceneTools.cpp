// What each tool does once it is on the patient.
#include "core/DesignSize.h"
#include "rooms/RoomEffects.h"
#include "rooms/check_up/KP_BUltrasoundTestScene.h"
#include "rooms/check_up/KP_BloodTestScene.h"
#include "rooms/check_up/KP_CheckUpScene.h"

using namespace engine;

namespace {

constexpr float kListeningSeconds = 3;
constexpr int kReadOutZ = 220;
constexpr int kHeartTag = 100;
constexpr Vec2 kTubeMouth{142, 88}; // On the blood stand.
constexpr Vec2 kGelSpot{264, 250};  // On the patient.

// Minus the full height hides a bottom-anchored picture just under its parent's lower edge: one
// 300 high starts at y = -300 with its top at 0.
Vec2 belowTheScreen(float x, const Node* node) { return {x, -node->height()}; }

} // namespace

// The stethoscope

void KP_CheckUpScene::toolXintiao() {
    heart = addSprite(toolLayer, "jc_tool_tzq_2.png", {}, {.z = kReadOutZ, .scale = 0.8F});
    heart->setTag(kHeartTag);
    heart->setPosition(kSizeDevice.at(1, 0.4F) - heart->size().at(0.6F, 0));
    heart->run(forever(scaleTo(0.5F, 1.2F), scaleTo(0.5F, 0.8F)));

    soundHeartSchedule(0);
    schedule(&KP_CheckUpScene::soundHeartSchedule, 1);
    scheduleOnce(&KP_CheckUpScene::toolsXintiaoEndCallback, kListeningSeconds);
    tools[kStethoscope]->setZOrder(kRestingZ);
    // toolsXintiaoEndCallback is due at 3 seconds, but the room stays busy until the stethoscope
    // is home 0.3 seconds later and toolsMoveToDeskCallback calls becomeFree.
    tools[kStethoscope]->run(wait(kListeningSeconds), returnToTray(tools[kStethoscope]));
}

void KP_CheckUpScene::soundHeartSchedule(float /*seconds*/) { heartbeatSound = audio().playEffect("xintiao.mp3"); }

void KP_CheckUpScene::toolsXintiaoEndCallback(float /*seconds*/) {
    toolsXintiaoRemoveCallback();
    unschedule(&KP_CheckUpScene::soundHeartSchedule);
    audio().stopEffect(heartbeatSound);
    removeIconPicture();
    bookPlayAnimation(kStethoscope);
}

void KP_CheckUpScene::toolsXintiaoRemoveCallback() { dismiss(heart); }

// The needle: one tap fills it, and a second empties it into the tube.

void KP_CheckUpScene::toolsZhazhen() {
    bloodStand = addSprite(toolLayer, "yanxue1.png", {}, {.anchor = anchor::kBottom, .z = 180});
    bloodStand->setPosition(belowTheScreen(kSizeDevice.width / 2, bloodStand));
    bloodStand->run(moveTo(0.3F, {bloodStand->x(), 0}), [this] { toolsShowYanxuetai(); });
}

void KP_CheckUpScene::toolsShowYanxuetai() {
    needle = Needle::OnArm;
    armArrow->setVisible(true);
}

void KP_CheckUpScene::drawBlood() {
    // Cleared first, so a second tap during the 0.6 second trip (0.2 waiting, 0.4 moving) does
    // nothing until toolsZhazhenToYantai sets OnStand.
    needle = Needle::NotWaiting;
    armArrow->setVisible(false);
    tools[kNeedle]->setFrame("zhen2.png");
    tools[kNeedle]->run(wait(0.2F),
                        together(rotateTo(0.3F, 130), moveTo(0.4F, carry(kTubeMouth, bloodStand, toolLayer))),
                        [this] { toolsZhazhenToYantai(); });
}

void KP_CheckUpScene::toolsZhazhenToYantai() {
    needle = Needle::OnStand;
    standArrow = addBlinker(bloodStand, "ui_jt.png", {100, 176}, anchor::kBottomLeft);
}

void KP_CheckUpScene::fillTube() {
    needle = Needle::NotWaiting;
    dismiss(standArrow);
    addSprite(bloodStand, "yanxue2.png", kTubeMouth, {.scale = 0.1F})->run(scaleTo(0.5F, 1));

    VXTouchableSprite* syringe = tools[kNeedle];
    syringe->setFrame("zhen1.png");
    // The syringe leaves to the left instead of going through returnToTray, so toolAtWork stays
    // set and the room busy until tidyUpAfterViewer. Its tilt is undone once it has left.
    syringe->run(wait(0.6F), moveTo(0.3F, {-0.1F * kSizeDevice.width, syringe->y()}),
                 [syringe] { syringe->setRotation(0); });

    microscope = addSprite(bloodStand, "yanxueji2.png", {}, {.anchor = anchor::kBottomRight, .z = 10});
    microscope->setPosition(belowTheScreen(1.5F * bloodStand->width(), microscope));
    // The blood takes 0.5 seconds to fill the tube; syringe and microscope both set off at 0.6 and
    // stop at 0.9, when the blood test opens.
    microscope->run(wait(0.6F), moveTo(0.3F, {1.3F * bloodStand->width(), -40}), [this] { toolsYanxueScene(); });
}

void KP_CheckUpScene::toolsYanxueScene() { visitViewer(kNeedle, &KP_BloodTestScene::scene); }

// The gel: a blob that one rub spreads, through two smears, over the belly.

void KP_CheckUpScene::toolsYaogaoCallback() {
    for (std::size_t stage = 0; stage < gelStages.size(); ++stage) {
        gelStages[stage] = addSprite(patient, format("yaogao%zu.png", stage + 1), kGelSpot, {.z = 2, .opacity = 0});
    }
    gelStages.front()->run(fadeIn(0.5F));
    tools[kGel]->setZOrder(kRestingZ);
    // The hand appears once the blob has faded in. The bottle then goes home, but gel is still
    // Rubbing, so its arrival does not free the room; toolsYaogaoTumuoEndCallback does that.
    tools[kGel]->run(
        wait(0.5F), [this] { toolsYaogaoTumuo(); }, returnToTray(tools[kGel]));
}

void KP_CheckUpScene::toolsYaogaoTumuo() {
    rubbingHand = addSprite(patient, "shou_1.png", {}, {.z = 12});
    const Vec2 reach = rubbingHand->size().at(0.5F, 0);
    rubbingHand->setPosition(kGelSpot - reach);
    rubbingHand->run(forever(moveTo(0.3F, kGelSpot + reach), moveTo(0.3F, kGelSpot - reach)));
}

void KP_CheckUpScene::rubGel() {
    // onTouchMoved calls this for as long as the hand is there, so the hand goes first; otherwise
    // each further movement would start the fades again.
    dismiss(rubbingHand);
    const auto [blob, smear, widerSmear, film] = gelStages;
    blob->run(fadeOut(0.5F));
    // Counted from the rub, the first smear shows from 0.2 to 1.2 seconds and the wider one from
    // 0.7 to 1.7; the film is full at 1.8 and reports the end at 2.3.
    smear->run(wait(0.2F), fadeIn(0.5F), fadeOut(0.5F));
    widerSmear->run(wait(0.7F), fadeIn(0.5F), fadeOut(0.5F));
    film->run(wait(1.3F), fadeIn(0.5F), wait(0.5F), [this] { toolsYaogaoTumuoEndCallback(); });
}

void KP_CheckUpScene::toolsYaogaoTumuoEndCallback() {
    bookPlayAnimation(kGel);
    // Must come before becomeFree, which may show the marker for a probe already in hand: isWanted
    // accepts the probe only with gel on.
    gel = Gel::Spread;
    // The last stage, the film, stays on the belly until tidyUpAfterViewer.
    for (Sprite*& stage : std::span(gelStages).first(gelStages.size() - 1)) {
        dismiss(stage);
    }
    removeIconPicture();
    becomeFree();
}

// The probe

void KP_CheckUpScene::toolsBChao() {
    tools[kProbe]->stopAllActions();
    gel = Gel::Scanned;
    visitViewer(kProbe, &KP_BUltrasoundTestScene::scene);
}

// The monitor

void KP_CheckUpScene::raiseMonitorScreen() {
    dismiss(monitorScreen);
    monitorScreen = addSprite(toolLayer, "tainxin2.png", {}, {.anchor = anchor::kBottom, .z = kReadOutZ});
    monitorScreen->setPosition(belowTheScreen(kSizeDevice.width - 0.7F * monitorScreen->width(), monitorScreen));
    // The screen is up after 0.2 seconds and the monitor lands after 0.3, so toolsTaixinCallback
    // finds the screen in place when it adds the trace.
    monitorScreen->run(moveTo(0.2F, {monitorScreen->x(), -10}));
}

void KP_CheckUpScene::toolsTaixinCallback() {
    addSprite(monitorScreen, {}, monitorScreen->size().at(0, 0.5F), {.anchor = anchor::kLeft})
        ->run(forever(drawTrace("tainxin3.png")));
    soundTaixinSchedule(0);
    schedule(&KP_CheckUpScene::soundTaixinSchedule, 1);
    // The trace goes at 3 seconds, the screen and the beeps at 3.2, all before the monitor is home
    // at 3.3 and frees the room.
    monitorScreen->run(
        wait(kListeningSeconds), [this] { toolsTaixinEndCallback(); },
        moveTo(0.2F, belowTheScreen(monitorScreen->x(), monitorScreen)), [this] { toolsTaixinRemoveCallback(); });

    bookPlayAnimation(kMonitor);
    tools[kMonitor]->setZOrder(kRestingZ);
    tools[kMonitor]->run(wait(kListeningSeconds), returnToTray(tools[kMonitor]));
}

void KP_CheckUpScene::soundTaixinSchedule(float /*seconds*/) { beepSound = audio().playEffect("xindiantu.mp3"); }

void KP_CheckUpScene::toolsTaixinEndCallback() {
    monitorScreen->removeAllChildren();
    removeIconPicture();
}

void KP_CheckUpScene::toolsTaixinRemoveCallback() {
    dismiss(monitorScreen);
    unschedule(&KP_CheckUpScene::soundTaixinSchedule);
    audio().stopEffect(beepSound);
}

// The viewers

void KP_CheckUpScene::visitViewer(Tool step, Scene* (*viewer)()) {
    removeIconPicture();
    awayInViewer = true;
    bookPlayAnimation(step);
    director().pushScene(viewer());
}

void KP_CheckUpScene::tidyUpAfterViewer() {
    for (VXTouchableSprite* tool : tools) {
        tool->setZOrder(kRestingZ);
        tool->setPosition(homeOf(tool));
    }
    // The microscope is a child of the stand and goes with it, so only the pointer needs clearing.
    microscope = nullptr;
    dismiss(bloodStand);
    // Only used gel is wiped off. Gel that is still Spread outlasts a blood test, so the probe can
    // use it afterwards.
    if (gel == Gel::Scanned) {
        gel = Gel::None;
        dismiss(gelStages.back());
    }
    // Comes last because, for a tool in hand, it reads gel and sets kLiftedZ, which the loop above
    // would lower again.
    becomeFree();
}

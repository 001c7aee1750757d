// The check-up room: its set-up, its side of the frame, the patient, and each tool's way to her and what it does there.
#include "rooms/check_up/KP_CheckUpScene.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/Motions.h"
#include "rooms/RoomEffects.h"
#include "rooms/check_up/KP_BUltrasoundTestScene.h"
#include "rooms/check_up/KP_BloodTestScene.h"

#include <algorithm>

using namespace engine;

namespace {

// Takes a patient through five tools in a fixed order: ticking a step puts its tool to sleep and
// wakes the next. A drag goes from didStartMovingSprite through didMoveSprite to land, which
// starts the tool's own chain of callbacks, and becomeFree closes it. toolAtWork is set between
// those two, toolInHand remembers a tool picked up meanwhile, and the states of the gel and the
// needle decide what a touch may do. The needle and the probe end in a viewer pushed over the
// room, and onEnter tidies up on the way back.
constexpr TreatmentRoom::Plan kPlan{
    .analyticsEvent = "KP_CheckUpScene",
    .background = "jianchashi.jpg",
    .layers = {.patient = 8, .tools = 10, .gift = 11, .notebook = 11, .coinBar = 12, .buttons = 11},
    .coinBar = CoinBar::kCounting,
    .coinBarGap = 20,
    .buttonGap = 10,
    .notebookHome = {.fraction = 0.72F, .less = 20},
    .tickSparkle = {.fraction = 0.72F, .less = 20},
    .firstRow = 0.57F,
    .tickPicture = "book_duihao.png",
    .gift = TreatmentRoom::Side::Left,
};

constexpr TreatmentRoom::Lock kMonitorLock{
    .tag = 222, .price = 20, .dialogPicture = "uk_cetaixin1.png", .toolId = 0, .dialogZ = 20, .key = "unlock_taixin"};

struct ToolRow {
    const char* picture;
    const char* icon;
    int coins;
    Vec2 anchor;
    float across;        // Its home, as a fraction of the screen's width.
    float sparkleHeight; // As a fraction of its own. A tool with a cord sparkles near its head.
};

// A row's place is its step number: createTools adds the tools in this order, and kHandling and
// the notebook's steps are looked up by the same index.
constexpr std::array<ToolRow, 5> kTools{{
    {"xintiao1.png", "xintiao.png", 1, anchor::kTopRight, 0.8F, 0.8F},
    {"zhen1.png", "zhengguan.png", 1, anchor::kTop, 0.3F, 0.5F},
    {"BCyaogao1.png", "bichaoyao.png", 1, anchor::kBottom, 0.45F, 0.5F},
    {"BCtantou.png", "bichao.png", 2, {0.174F, 0.94F}, 0.59F, 0.8F},
    {"taixin1.png", "taixin.png", 5, {0.105F, 0.923F}, 0.77F, 0.8F},
}};

constexpr int kFirstToolTag = 100;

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

constexpr float kListeningSeconds = 3;
constexpr int kReadOutZ = 220;
constexpr int kHeartTag = 100;

Vec2 belowTheScreen(float x, const Node* node) { return {x, -node->height()}; }

} // namespace

Scene* KP_CheckUpScene::scene() {
    textures().purgeUnused();
    return sceneFor(create());
}

KP_CheckUpScene::KP_CheckUpScene() : TreatmentRoom(kPlan) {}

void KP_CheckUpScene::furnish() {
    auto* tray = layTray(-8, windowSize().width, 100);
    // The tray grows with a tall screen, and lifts the chair with it so as not to hide her belly.
    constexpr float kChairLift = 0.1875F; // Of the screen's height.
    const float trayHeight = kChairLift * kSizeDevice.height;
    addSprite(patientLayer, "yizi.png", {tray->x(), 0.88F * trayHeight}, {.anchor = anchor::kBottom});

    initPeople();
    place(patientLayer, patient, {tray->x(), 0.8F * trayHeight}, {.anchor = anchor::kBottom});
    playZhayanAction();
    // Both blinkers are children of the patient, so they are placed in points of her picture, and
    // land must carry the marker's place over to toolLayer before a tool can aim at it.
    marker = addBlinker(patient, "tool_tip.png", {}, anchor::kCentre);
    armArrow = addBlinker(patient, "ui_jt.png", {110, 170}, anchor::kBottomLeft);
    marker->setVisible(false);
    armArrow->setVisible(false);

    createTools();
    nextButton->setScale(0.1F);
    nextButton->run(throbForever());
}

void KP_CheckUpScene::createTools() {
    for (const ToolRow& row : kTools) {
        // All have their heads on one line, also the bottle, which is placed by its foot.
        const float drop = row.anchor == anchor::kBottom ? pictureSize(row.picture).height : 0;
        const Vec2 home = kSizeDevice.at(row.across, kToolLine) - Vec2{0, drop};
        auto* tool = addTool(row.picture, row.icon, row.coins, home, {.anchor = row.anchor, .z = kRestingZ});
        tool->setTag(kFirstToolTag + stepOf(tool));
        // Each tool starts grey and out of reach until bookPlayAnimation ticks the step before it;
        // the first is woken below.
        tool->setColor(kWaitingGrey);
        tool->setTouchEnabled(false);
    }
    toolsAddLockItem(tools[kMonitor], kMonitorLock, {tools[kMonitor]->width() - 182, 450});
    wakeTool(kStethoscope);
}

void KP_CheckUpScene::onEnter() {
    // onEnter runs on the first entry and again when a viewer is left. The flag tells them apart,
    // and the exchange clears it so that each visit is tidied up once.
    if (std::exchange(awayInViewer, false)) {
        tidyUpAfterViewer();
    }
    TreatmentRoom::onEnter();
}

void KP_CheckUpScene::bookPlayAnimation(int step) {
    // Ticking kNeedle, say, wakes kGel. A step already ticked must not be ticked, or wake its
    // follower, a second time.
    if (isTicked(step)) {
        return;
    }
    tools[step]->setTouchEnabled(false);
    if (step + 1 < kToolCount) {
        wakeTool(step + 1);
    }
    TreatmentRoom::bookPlayAnimation(step);
}

void KP_CheckUpScene::wakeTool(int step) {
    VXTouchableSprite* tool = tools[step];
    tool->setColor(kWhite);
    // A locked tool brightens and sparkles in its turn but cannot be dragged until onToolBought.
    tool->setTouchEnabled(!isLocked(tool));
    playToolAnimation(tool, {0.5F, kTools.at(step).sparkleHeight});
}

void KP_CheckUpScene::toolsUnLockMenuCallback(VXTouchableSprite* tool) {
    if (!notebookOpen && !isBusy()) {
        audio().playEffect(sound::kMainButton);
        TreatmentRoom::toolsUnLockMenuCallback(tool);
    }
}

// Bought before the probe's step is ticked, the monitor stays out of reach, and wakeTool frees it
// when its turn comes.
void KP_CheckUpScene::onToolBought(VXTouchableSprite* tool) { tool->setTouchEnabled(isTicked(kProbe)); }

std::string KP_CheckUpScene::hintPictureFor(const Node* tool) const {
    return format("tip_cku_%d.png", stepOf(tool) + 1);
}

void KP_CheckUpScene::bookItemClickCallback(Ref* /*sender*/) {
    if (!isBusy()) {
        notebook->open([this] { bookActionCallback(true); });
    }
}

void KP_CheckUpScene::bookCloseItemCallback(Ref* /*sender*/) {
    notebook->close([this] { bookActionCallback(false); });
}

void KP_CheckUpScene::bookActionCallback(bool opened) {
    notebookOpen = opened;
    notebook->setEnabled(true);
    notebook->showCloseButton(opened);
}

void KP_CheckUpScene::nextMenuItemCallback(Ref* /*sender*/) {
    // Paused actions keep their place, and closeCongratulationsAlert resumes them.
    std::ranges::for_each(movingParts(), &Node::pause);
    closeVisit(Exit::Next);
}

void KP_CheckUpScene::skipMenuItemCallback(Ref* /*sender*/) {
    std::ranges::for_each(movingParts(), &Node::pause);
    closeVisit(Exit::Skip);
}

void KP_CheckUpScene::closeCongratulationsAlert() { std::ranges::for_each(movingParts(), &Node::resume); }

/// These wait behind the congratulations, or they would push a viewer over them.
std::vector<Node*> KP_CheckUpScene::movingParts() const {
    std::vector<Node*> parts(tools.begin(), tools.end());
    if (Node* machine = bloodStand.machine()) {
        parts.push_back(machine);
    }
    return parts;
}

// The patient and her expressions

void KP_CheckUpScene::initPeople() {
    constexpr std::array kPatients{&KP_CheckUpScene::initPeople_1, &KP_CheckUpScene::initPeople_2,
                                   &KP_CheckUpScene::initPeople_3, &KP_CheckUpScene::initPeople_4};
    (this->*kPatients.at(patientIndex - 1))();
}

/// A patient who is already seated only relaxes her face.
void KP_CheckUpScene::seatPatient(int index, const char* clothes) {
    // stopBodyAllAction calls initPeople after each pulled face, so the patient must be built only
    // once.
    if (patient) {
        patient->relax();
        return;
    }
    patient = engine::create<SeatedMother>(index);
    patient->addHairOrnament();
    addSprite(patient, patient->pictureOf(clothes), {}, {.anchor = anchor::kBottomLeft, .z = 3});
}

void KP_CheckUpScene::playZhayanAction() { patient->blink(); }

void KP_CheckUpScene::playSmileAction() {
    pullFace("zui3", 0.5F);
    patient->raiseOneBrow();
}

void KP_CheckUpScene::playTongkuAction() {
    pullFace("zui2", 1);
    patient->wince();
}

void KP_CheckUpScene::pullFace(const char* mouth, float seconds) {
    patient->mouth()->setFrame(patient->pictureOf(mouth));
    // One wait on the mouth times the whole expression, brow or wince included, as
    // stopBodyAllAction then stills the face.
    patient->mouth()->run(wait(seconds), [this] { stopBodyAllAction(); });
}

void KP_CheckUpScene::stopBodyAllAction() {
    patient->holdFaceStill();
    initPeople();
}

// A tool's way from the tray to its marker, and back

void KP_CheckUpScene::checkToolsMoveScope(VXTouchableSprite* tool) const {
    if (const auto cord = kHandling.at(stepOf(tool)).cord) {
        const float lowest = 0.1F * kSizeDevice.height;
        // A probe 1000 high may rise to y 940. Its anchor is 0.94 of the way up, so its lower end
        // then stands at the foot of the screen. The lower limit is a tenth of the screen's
        // height.
        tool->setY(tool->y() < lowest ? lowest : std::min(tool->y(), *cord * tool->height()));
    }
}

void KP_CheckUpScene::didStartMovingSprite(VXTouchableSprite* tool) {
    if (refusesDrag(tool)) {
        return;
    }
    checkToolsMoveScope(tool);
    // Noted even while the room is busy, as becomeFree looks here for a tool still waiting for its
    // marker.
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
    // With gel already on her, the bottle gets no marker to aim at.
    marker->setVisible(step != kGel || !isGelOn());
    if (step == kGel && isWanted(kGel)) {
        tool->setFrame("BCyaogao2.png");
    }
    tool->stopAllActions();
    tool->setScale(1);
    tool->setZOrder(kLiftedZ);
    // A probe picked up without gel shows the bottle's icon, to say what is needed first.
    replaceIconPicture(step == kProbe && !isWanted(kProbe) ? tools[kGel].get() : tool);
}

/// The probe needs gel, and gel that the probe has not used needs no more.
bool KP_CheckUpScene::isWanted(int step) const {
    // The stethoscope, the needle and the monitor are wanted in any state of the gel, and the
    // bottle in any but Gel::Spread.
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
    // Cleared so that becomeFree does not show a marker for the tool that has already landed.
    toolInHand = nullptr;
    toolAtWork = tool;

    const Vec2 target = carry(marker->position(), patient, toolLayer);
    switch (stepOf(tool)) {
    case kStethoscope:
        // Anchored at its top right corner, the stethoscope goes past the marker: with one 50 by
        // 50, by 20 to the right and 20 up.
        tool->run(moveTo(0.3F, target + marker->size().at(0.4F, 0.4F)), [this] { toolXintiao(); });
        break;
    case kNeedle:
        tool->run(moveTo(0.2F, target), [this] { toolsZhazhen(); });
        break;
    case kGel:
        // Set at landing, before the bottle flies home, because toolsMoveToDeskCallback reads it
        // to keep the room busy until the gel is rubbed in.
        gel = Gel::Rubbing;
        tool->run(moveTo(0.2F, target + Vec2{0, 20}), [this] { toolsYaogaoCallback(); });
        break;
    case kProbe:
        tool->run(moveTo(0.2F, target), [this] { toolsBChao(); });
        break;
    default:
        tool->run(moveTo(0.3F, target), [this] { toolsTaixinCallback(); });
        // The screen must exist before toolsTaixinCallback draws on it. It is up in 0.2 seconds,
        // and the tool lands at 0.3.
        raiseMonitorScreen();
    }
}

void KP_CheckUpScene::didEndMovingSprite(VXTouchableSprite* tool) {
    toolInHand = nullptr;
    removeIconPicture();
    marker->setVisible(false);
    tool->setZOrder(kRestingZ);
    // Out of reach until it is home, where toolsMoveToDeskCallback decides whether it may be taken
    // again.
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
    // A needle picked up and let go while the stethoscope is still at work also comes through
    // here, and must not free the room.
    if (tool == toolAtWork && !rubbing) {
        becomeFree();
    }
}

bool KP_CheckUpScene::onTouchBegan(const Touch& touch) {
    if (!offerTouchedLock(touch) && isTouchOn(touch, tools[kNeedle])) {
        // Between these two states the needle is NotWaiting, so taps during its movements do
        // nothing.
        if (needle == Needle::OnArm) {
            drawBlood();
        } else if (needle == Needle::OnStand) {
            fillTube();
        }
    }
    return true; // Any touch may turn into rubbing.
}

void KP_CheckUpScene::onTouchMoved(const Touch& /*touch*/) {
    if (gelOnBelly.wantsRubbing()) {
        rubGel();
    }
}

// What each tool does once it is on the patient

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
    // The tool waits out the same three seconds as the end callback and then flies home, and that
    // return frees the room.
    tools[kStethoscope]->run(wait(kListeningSeconds), returnToTray(tools[kStethoscope]));
}

// Holds just the latest beat, the one that may still sound when the listening ends.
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
    bloodStand.rise(toolLayer, [this] { toolsShowYanxuetai(); });
}

void KP_CheckUpScene::toolsShowYanxuetai() {
    needle = Needle::OnArm;
    armArrow->setVisible(true);
}

void KP_CheckUpScene::drawBlood() {
    // Set before the flight, so a second tap cannot start it again.
    needle = Needle::NotWaiting;
    armArrow->setVisible(false);
    tools[kNeedle]->setFrame("zhen2.png");
    tools[kNeedle]->run(wait(0.2F), together(rotateTo(0.3F, 130), moveTo(0.4F, bloodStand.tubeMouthIn(toolLayer))),
                        [this] { toolsZhazhenToYantai(); });
}

void KP_CheckUpScene::toolsZhazhenToYantai() {
    needle = Needle::OnStand;
    bloodStand.showArrow();
}

void KP_CheckUpScene::fillTube() {
    needle = Needle::NotWaiting;
    bloodStand.fillTube([this] { toolsYanxueScene(); });
    VXTouchableSprite* syringe = tools[kNeedle];
    syringe->setFrame("zhen1.png");
    // The syringe leaves to the left as the machine slides in, both from 0.6 to 0.9 seconds. It is
    // turned upright at the end of its way out, and tidyUpAfterViewer puts it back in its home.
    syringe->run(wait(0.6F), moveTo(0.3F, {-0.1F * kSizeDevice.width, syringe->y()}),
                 [syringe] { syringe->setRotation(0); });
}

void KP_CheckUpScene::toolsYanxueScene() { visitViewer(kNeedle, &KP_BloodTestScene::scene); }

// The gel

void KP_CheckUpScene::toolsYaogaoCallback() {
    gelOnBelly.squeezeOnto(patient);
    tools[kGel]->setZOrder(kRestingZ);
    // Half a second lets the blob fade in before the rubbing hand shows. The bottle is home 0.3
    // seconds later, well before a rub can end.
    tools[kGel]->run(
        wait(0.5F), [this] { toolsYaogaoTumuo(); }, returnToTray(tools[kGel]));
}

void KP_CheckUpScene::toolsYaogaoTumuo() { gelOnBelly.showRubbing(patient); }

void KP_CheckUpScene::rubGel() {
    gelOnBelly.rub([this] { toolsYaogaoTumuoEndCallback(); });
}

void KP_CheckUpScene::toolsYaogaoTumuoEndCallback() {
    bookPlayAnimation(kGel);
    gel = Gel::Spread;
    gelOnBelly.settle();
    removeIconPicture();
    // toolsMoveToDeskCallback left the room busy when the bottle came home during the rubbing, so
    // it is freed here, after `gel` has left that state.
    becomeFree();
}

// The probe

void KP_CheckUpScene::toolsBChao() {
    tools[kProbe]->stopAllActions();
    // Marks the gel as used, which tells tidyUpAfterViewer to wipe it off.
    gel = Gel::Scanned;
    visitViewer(kProbe, &KP_BUltrasoundTestScene::scene);
}

// The monitor

void KP_CheckUpScene::raiseMonitorScreen() {
    dismiss(monitorScreen);
    monitorScreen = addSprite(toolLayer, "tainxin2.png", {}, {.anchor = anchor::kBottom, .z = kReadOutZ});
    monitorScreen->setPosition(belowTheScreen(kSizeDevice.width - 0.7F * monitorScreen->width(), monitorScreen));
    monitorScreen->run(moveTo(0.2F, {monitorScreen->x(), -10}));
}

void KP_CheckUpScene::toolsTaixinCallback() {
    addSprite(monitorScreen, {}, monitorScreen->size().at(0, 0.5F), {.anchor = anchor::kLeft})
        ->run(forever(drawTrace("tainxin3.png")));
    soundTaixinSchedule(0);
    schedule(&KP_CheckUpScene::soundTaixinSchedule, 1);
    // Three seconds of trace, a slide down of 0.2 seconds and the removal run as one sequence on
    // the screen itself, and the beeps go on until it ends.
    monitorScreen->run(
        wait(kListeningSeconds), [this] { toolsTaixinEndCallback(); },
        moveTo(0.2F, belowTheScreen(monitorScreen->x(), monitorScreen)), [this] { toolsTaixinRemoveCallback(); });

    bookPlayAnimation(kMonitor);
    tools[kMonitor]->setZOrder(kRestingZ);
    tools[kMonitor]->run(wait(kListeningSeconds), returnToTray(tools[kMonitor]));
}

void KP_CheckUpScene::soundTaixinSchedule(float /*seconds*/) { beepSound = audio().playEffect("xindiantu.mp3"); }

void KP_CheckUpScene::toolsTaixinEndCallback() {
    // The trace repeats for ever, so it is taken off before the screen slides away.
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
    // Must be set before the scene is pushed: onEnter reads it on the way back to know that there
    // is something to tidy up.
    awayInViewer = true;
    bookPlayAnimation(step);
    director().pushScene(viewer());
}

void KP_CheckUpScene::tidyUpAfterViewer() {
    // The syringe was left off the screen and the probe on her belly. Neither flies home, so
    // toolsMoveToDeskCallback does not run for them, and the room is freed at the end of this
    // method instead.
    for (VXTouchableSprite* tool : tools) {
        tool->setZOrder(kRestingZ);
        tool->setPosition(homeOf(tool));
    }
    bloodStand.remove();
    if (gel == Gel::Scanned) {
        gel = Gel::None;
        gelOnBelly.wipeAway();
    }
    becomeFree();
}

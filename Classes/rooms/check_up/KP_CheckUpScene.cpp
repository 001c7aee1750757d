// The room's set-up, and its side of the frame: the order of the steps, the lock, the notebook and the way out.
#include "rooms/check_up/KP_CheckUpScene.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/Motions.h"

#include <algorithm>

using namespace engine;

namespace {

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

constexpr std::array<ToolRow, 5> kTools{{
    {"xintiao1.png", "xintiao.png", 1, anchor::kTopRight, 0.8F, 0.8F},
    {"zhen1.png", "zhengguan.png", 1, anchor::kTop, 0.3F, 0.5F},
    {"BCyaogao1.png", "bichaoyao.png", 1, anchor::kBottom, 0.45F, 0.5F},
    {"BCtantou.png", "bichao.png", 2, {0.174F, 0.94F}, 0.59F, 0.8F},
    {"taixin1.png", "taixin.png", 5, {0.105F, 0.923F}, 0.77F, 0.8F},
}};

constexpr int kFirstToolTag = 100;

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
        tool->setColor(kWaitingGrey);
        tool->setTouchEnabled(false);
    }
    toolsAddLockItem(tools[kMonitor], kMonitorLock, {tools[kMonitor]->width() - 182, 450});
    wakeTool(kStethoscope);
}

void KP_CheckUpScene::onEnter() {
    if (std::exchange(awayInViewer, false)) {
        tidyUpAfterViewer();
    }
    TreatmentRoom::onEnter();
}

void KP_CheckUpScene::bookPlayAnimation(int step) {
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
    tool->setTouchEnabled(!isLocked(tool));
    playToolAnimation(tool, {0.5F, kTools.at(step).sparkleHeight});
}

void KP_CheckUpScene::toolsUnLockMenuCallback(VXTouchableSprite* tool) {
    if (!notebookOpen && !isBusy()) {
        audio().playEffect(sound::kMainButton);
        TreatmentRoom::toolsUnLockMenuCallback(tool);
    }
}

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
    if (microscope) {
        parts.push_back(microscope);
    }
    return parts;
}

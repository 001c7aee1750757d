// The baby-care room's set-up, and its part in the rooms' frame.
#include "rooms/baby_care/KP_BabyCareScene.h"

#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"

#include <algorithm>

using namespace engine;
using namespace baby_care;

namespace {

constexpr TreatmentRoom::Lock kPatchLock{.tag = tag::kLock,
                                         .price = 100,
                                         .dialogPicture = "uk_tuiret.png",
                                         .toolId = 0,
                                         .dialogZ = 20,
                                         .key = "unlock_plaster"};

constexpr std::array kNostrils{0.45F, 0.51F}; // In fractions of the body's width.
constexpr int kSnotOpacity = 204;

bool areGone(const std::array<KP_Element*, 2>& complaints) {
    return std::ranges::all_of(complaints, [](const KP_Element* complaint) { return complaint->opacity() == 0; });
}

} // namespace

KP_BabyCareScene::KP_BabyCareScene()
    : WardRoom({.analyticsEvent = "KP_BabyCareScene", .background = "dimian.jpg", .buttonGap = 0, .firstRow = 0.57F}) {}

void KP_BabyCareScene::furnish() {
    initBody();
    initTool();
    initIll();
    playBitiAnimation();
    startBlinking();
}

void KP_BabyCareScene::initBody() {
    body = place(patientLayer, engine::create<Baby>(patientIndex), kSizeDevice.at(0.5F, 0.12F),
                 {.anchor = anchor::kBottom, .z = 1});
}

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

    toolsAddLockItem(tools[kFeverPatch], kPatchLock, tools[kFeverPatch]->size().centre());
    restoreTools();
}

void KP_BabyCareScene::initIll() {
    rashes = body->addRashes(2, tag::kFirstRash);
    for (int i = 0; i < 2; ++i) {
        snots[i] = place(body, KP_Element::create(format("biti%d.png", i + 1)),
                         body->size().at(kNostrils[i], faceSpec().nostrils),
                         {.anchor = anchor::kTopLeft, .z = 4, .opacity = kSnotOpacity});

        Sprite* eye = body->eyes()[i];
        gunks[i] = place(eye, KP_Element::create("yangong.png"), eye->size().centre(), {.z = 1});
        gunks[i]->setTag(tag::kFirstGunk + i);
    }
}

baby_care::Step KP_BabyCareScene::stepServedBy(const Node* tool) const {
    if (tool == tissue.sprite) {
        return kTissues;
    }
    return tool == puff.sprite ? kPowder : static_cast<baby_care::Step>(stepOf(tool));
}

std::string KP_BabyCareScene::hintPictureFor(const Node* tool) const { return kTools[stepServedBy(tool)].hint; }

void KP_BabyCareScene::afterMovetooTarget(const Node* tool) {
    const auto step = stepServedBy(tool);
    const bool moreToDo = (step == kEyeDrops && !areGone(gunks)) || (step == kTissues && !areGone(snots)) ||
                          (step == kPowder && !areGone(rashes));
    if (!moreToDo && !isTicked(step)) {
        bookPlayAnimation(step);
    }
}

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

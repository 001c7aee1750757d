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

// In fractions of the body.
constexpr std::array kNostrils{0.45F, 0.51F};
constexpr std::array<Vec2, 2> kRashPlaces{{{0.4, 0.35}, {0.65, 0.45}}};

bool areGone(const std::array<KP_Element*, 2>& complaints) {
    return std::ranges::all_of(complaints, [](const KP_Element* complaint) { return complaint->opacity() == 0; });
}

} // namespace

Scene* KP_BabyCareScene::scene() { return sceneFor(create()); }

KP_BabyCareScene* KP_BabyCareScene::create() { return engine::create<KP_BabyCareScene>(); }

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
    body = addSprite(patientLayer, format("baobao%d.png", patientIndex), kSizeDevice.at(0.5F, 0.12F),
                     {.anchor = anchor::kBottom, .z = 1});

    const FaceSpec& face = faceSpec();
    const Placement byCorner{.anchor = anchor::kBottomLeft, .z = 1};
    rightEye = addSprite(body, babyPicture("youyan3"), face.rightEye, byCorner);
    leftEye = addSprite(body, babyPicture("zouyan3"), face.leftEye, byCorner);
    mouth = addSprite(body, babyPicture("zui3"), face.mouth, byCorner);
    if (face.leftEyeByRightEdge) {
        leftEye->setX(face.leftEye.x - leftEye->width());
    }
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
    const Size whole = tools[kThermometer]->size();
    tools[kThermometer]->setRect({whole.width * 57 / 113, 0, whole.width * 56 / 113, whole.height});

    toolsAddLockItem(tools[kFeverPatch], kPatchLock, tools[kFeverPatch]->size().centre());
    restoreTools();
}

void KP_BabyCareScene::initIll() {
    for (int i = 0; i < 2; ++i) {
        snots[i] = place(body, KP_Element::create(format("biti%d.png", i + 1)),
                         body->size().at(kNostrils[i], faceSpec().nostrils),
                         {.anchor = anchor::kTopLeft, .z = 4, .opacity = 204});

        rashes[i] = place(body, KP_Element::create(babyPicture("feizi")),
                          body->size().at(kRashPlaces[i].x, kRashPlaces[i].y), {.z = 2});
        rashes[i]->setTag(tag::kFirstRash + i);
        rashes[i]->setRotation(static_cast<float>(randomBelow(360)));

        Sprite* eye = i == 0 ? rightEye : leftEye;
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
            tools[step]->setTouchEnabled(enabled && !isLocked(tools[step]));
        }
    }
}

void KP_BabyCareScene::suspendTools() {
    // Another finger may hold a tool, which would be left hanging in the air.
    for (const auto step : kDraggedTools) {
        if (tools[step]->isDragging()) {
            didEndMovingSprite(tools[step]);
        }
    }
    WardRoom::suspendTools();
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

#include "rooms/check_up/LensViewer.h"

#include "bridge/ZQAD.h"
#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "hospital/TopStrip.h"
#include "kit_scene/PXBgLayer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kKnobTravel = 41;
constexpr float kDeadZone = 15.5F;
constexpr float kLensStep = 12;   // In each tick, however far the knob leans.
constexpr float kEdgeMargin = 10; // Between the glass and the edges of the screen.
constexpr float kTopMargin = 100;
/// Where the lens's picture has the middle of its glass, in fractions of its size from its lower left corner.
constexpr Vec2 kGlassMiddle{264.0F / 520, 1 - 244.0F / 520};

float stepFor(float lean) { return std::abs(lean) > kDeadZone ? std::copysign(kLensStep, lean) : 0; }

/// Carries the dimness in the corner of the lens's picture on to the edges of the screen, wherever the lens goes.
/// A picture large enough to do that itself would take tens of megabytes.
void extendShade(Sprite* lens) {
    const SpriteFrame shade{lens->texture(), {8, 8, 1, 1}};
    const auto [width, height] = lens->size();
    const auto [across, up] = kSizeDevice;
    for (const Rect& side : {Rect{-across, -up, across, height + 2 * up}, Rect{width, -up, across, height + 2 * up},
                             Rect{0, -up, width, up}, Rect{0, height, width, up}}) {
        addSprite(lens, shade, side.origin(), {.anchor = anchor::kBottomLeft, .z = -1})
            ->setScale(side.width, side.height);
    }
}

} // namespace

Scene* LensViewer::sceneFor(LensViewer* viewer) {
    auto* scene = Scene::create();
    scene->addChild(PXBgLayer::layerWithFile(viewer->plan.background));
    scene->addChild(viewer, viewer->plan.viewerZ);
    scene->addChild(viewer->lensLayer, 1);
    scene->addChild(viewer->controlsLayer, 4);
    return scene;
}

bool LensViewer::init() {
    if (!PXIAPScene::init()) {
        return false;
    }
    ZQAD::logFlurryEvent(plan.analyticsEvent);
    initThroatInfo();
    addLens();
    const Node* joystick = addJoystick();
    const auto [back, awning] = addBackButton();
    fitLensRange({joystick, back, awning});
    schedule(&LensViewer::updateJingZiPosition, 1.0F / 60);
    return true;
}

/// Lays out what is to be looked at, over the whole screen: its picture is unseen, and only lends its place.
void LensViewer::initThroatInfo() {
    auto* scanPicture = addSprite(lensLayer, "beijing.png", kSizeDevice.centre(), {.z = 2, .opacity = 0});
    // What it holds spreads over the screen and drifts within it, since a cell put beyond its edge could never move.
    // So the picture, drawn for the widest and the tallest screen, is cut down to this one's size, and keeps its shape.
    const Size whole = scanPicture->size();
    const Size cut{std::min(whole.width, kSizeDevice.width), std::min(whole.height, kSizeDevice.height)};
    scanPicture->setTextureRect(
        {(whole.width - cut.width) / 2, (whole.height - cut.height) / 2, cut.width, cut.height});
    initXueXiBao(scanPicture);
}

void LensViewer::addLens() {
    lens = addSprite(lensLayer, "toujing.png", kSizeDevice.centre(), {.anchor = plan.lensAnchor, .z = 5});
    extendShade(lens);
}

/// The whole glass stays on the screen, and below every control, where no finger on the joystick or on Back hides
/// it. The unseen picture of the glass with its rim gives its size.
void LensViewer::fitLensRange(std::initializer_list<const Node*> controls) {
    const float reach = pictureSize("jingtou.png").width / 2;
    float ceiling = kSizeDevice.height;
    for (const Node* control : controls) {
        ceiling = std::min(ceiling, control->worldBox().y);
    }
    const Vec2 least{kEdgeMargin + reach, kEdgeMargin + reach};
    const Vec2 most{kSizeDevice.width - kEdgeMargin - reach, std::max(least.y, ceiling - reach)};
    // The lens is placed by its anchor, a little off the middle of its glass.
    const Vec2 offCentre = lens->size().at(kGlassMiddle.x - lens->anchor().x, kGlassMiddle.y - lens->anchor().y);
    lensRange = {least - offCentre, Size{most.x - least.x, most.y - least.y}};
}

Node* LensViewer::addJoystick() {
    auto* base = addSprite(controlsLayer, "caozong1.png", {}, {.z = 6});
    base->setPosition(kSizeDevice.at(1, 1) - Vec2{0, kTopMargin} - base->size().centre());
    acceptedKnobPoint = base->size().centre();
    knob = place(base, VXTouchableSprite::create("caozong2.png"), acceptedKnobPoint, {.z = 5});
    knob->setDelegate(this);
    return base;
}

std::pair<Node*, Node*> LensViewer::addBackButton() {
    auto* awning = addAcrossTop(controlsLayer, kAwning, 30);
    auto* back =
        addButton(controlsLayer, {"back1.png", "back2.png"}, handler(this, &LensViewer::onClickBack),
                  {0, kSizeDevice.height - backButtonDrop(awning->height())}, {.anchor = anchor::kTopLeft, .z = 6});
    return {back, awning};
}

void LensViewer::didStartMovingSprite(VXTouchableSprite* /*sprite*/) {
    // Two returns at once would add up, and leave the knob leaning for good.
    knob->stopAllActions();
    soundYaoganSchedule(0);
    schedule(&LensViewer::soundYaoganSchedule, 1.5F);
}

void LensViewer::didMoveSprite(VXTouchableSprite* /*sprite*/) {
    if ((knob->position() - knobCentre()).length() <= kKnobTravel) {
        acceptedKnobPoint = knob->position();
    }
    knob->setPosition(acceptedKnobPoint);
}

void LensViewer::didEndMovingSprite(VXTouchableSprite* /*sprite*/) {
    audio().stopEffect(hum);
    unschedule(&LensViewer::soundYaoganSchedule);
    knob->run(moveTo(0.3F, knobCentre()));
}

void LensViewer::soundYaoganSchedule(float /*seconds*/) { hum = audio().playEffect("machine1.mp3"); }

void LensViewer::updateJingZiPosition(float /*seconds*/) {
    const Vec2 lean = knob->position() - knobCentre();
    lens->setPosition({std::clamp(lens->x() + stepFor(lean.x), lensRange.x, lensRange.right()),
                       std::clamp(lens->y() + stepFor(lean.y), lensRange.y, lensRange.top())});
}

void LensViewer::onClickBack(Ref* /*sender*/) {
    audio().playEffect(sound::kMainButton);
    director().popScene();
}

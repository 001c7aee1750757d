#include "hospital/KP_HallScene.h"

#include "Engine.h"
#include "core/DesignSize.h"

using namespace engine;

namespace {

/// The lower left corner of each part of a face, measured from the top left of the body. Right and left are hers.
struct FaceLayout {
    std::optional<Vec2> hair;
    Vec2 rightBrow;
    Vec2 leftBrow;
    Vec2 rightEye;
    Vec2 leftEye;
    Vec2 mouth;
};

constexpr std::array<FaceLayout, hospital::kPatientCount> kFaces{{
    {Vec2{63, 196}, {70, 183}, {154, 183}, {66, 216}, {157, 216}, {92, 278}},
    {std::nullopt, {71, 202}, {159, 200}, {77, 217}, {158, 217}, {109, 282}},
    {std::nullopt, {77, 181}, {155, 181}, {72, 217}, {155, 217}, {112, 282}},
    {Vec2{107, 223}, {73, 199}, {144, 199}, {76, 217}, {162, 217}, {118, 282}},
}};

constexpr const char* kClosedMouth = "zui1";
constexpr const char* kTalkingMouth = "zui3";
constexpr float kFrameSeconds = 0.1F;

std::string pictureOf(int patient, const std::string& part) { return format("nv%d_%s.png", patient, part.c_str()); }

/// Four small dips, like steps.
Action* walkTo(const Node* body, float x) { return jumpTo(2, {x, 0.4F * body->height()}, -10, 4); }

} // namespace

void KP_HallScene::buildPatient(int number) {
    // For the baby-care room she comes with her baby in her arms.
    const char* figure = door == hospital::kBabyCareDoor ? "dating1" : "dating";
    body = addSprite(deskLayer, pictureOf(number, figure), {}, {.anchor = anchor::kBottom, .z = 2});
    body->setPosition(body->size().at(-0.5F, 0.4F));

    const auto addPart = [&](const std::string& part, Vec2 corner, int z = 0) {
        return addSprite(body, pictureOf(number, part), {corner.x, body->height() - corner.y},
                         {.anchor = anchor::kBottomLeft, .z = z});
    };
    const auto secondsBetweenBlinks = static_cast<float>(randomBetween(2, 4));
    const auto addEye = [&](const std::string& eye, Vec2 corner) {
        const std::string open = pictureOf(number, eye + "1");
        auto* blink = animate(kFrameSeconds, {open, pictureOf(number, eye + "2"), open});
        addPart(eye + "1", corner)->run(forever(blink, wait(secondsBetweenBlinks)));
    };

    const FaceLayout& face = kFaces.at(number - 1);
    if (face.hair) {
        addPart("hair", *face.hair, 2);
    }
    addPart("meiyou1", face.rightBrow);
    addPart("meizuo1", face.leftBrow);
    addEye("yanyou", face.rightEye);
    addEye("yanzuo", face.leftEye);
    mouth = addPart(kClosedMouth, face.mouth);
}

void KP_HallScene::peopleEnterScene() {
    body->run(walkTo(body, kSizeDevice.width / 2), handler(this, &KP_HallScene::peopleEnterSceneEndCallback));
}

void KP_HallScene::peopleInDoorScene() {
    body->run(walkTo(body, windowSize().width + body->width() / 2),
              handler(this, &KP_HallScene::peopleInDoorSceneEndCallback));
}

void KP_HallScene::initWord() {
    removeBubble();
    bubble = addSprite(body, format("qipao%d.png", door), {200, 320},
                       {.anchor = Vec2{0.239F, 0.12F}, .z = 100, .scale = 0.2F, .opacity = 0});
    bubble->run(wait(0.2F), together(fadeIn(0.3F), scaleTo(0.3F, 1)), handler(this, &KP_HallScene::wordActionCallback));
    wordZuiAction();
}

void KP_HallScene::removeBubble() {
    if (bubble) {
        bubble->removeFromParent();
        bubble = nullptr;
    }
}

void KP_HallScene::wordZuiAction(float /*seconds*/) {
    const std::string talking = pictureOf(patient, kTalkingMouth);
    mouth->stopAllActions();
    mouth->run(wait(0.3F), repeat(4, animate(kFrameSeconds, {talking, talking, pictureOf(patient, kClosedMouth)})));
}

void KP_HallScene::closeMouth() {
    mouth->stopAllActions();
    mouth->setFrame(pictureOf(patient, kClosedMouth));
}

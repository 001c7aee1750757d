#include "rooms/SeatedMother.h"

#include "Engine.h"

#include <array>

using namespace engine;

namespace {

/// The lower left corner of each part, on her body.
struct FaceLayout {
    Vec2 rightBrow, leftBrow, rightEye, leftEye, mouth;
    std::optional<Vec2> ornament;
};

constexpr std::array<FaceLayout, 4> kFaces{{
    {{182, 539}, {266, 539}, {178, 506}, {268, 506}, {204, 444}, Vec2{175, 525}},
    {{183, 522}, {271, 523}, {188, 506}, {270, 506}, {221, 442}, std::nullopt},
    {{187, 544}, {265, 543}, {182, 507}, {265, 507}, {222, 443}, std::nullopt},
    {{185, 525}, {256, 525}, {188, 507}, {274, 507}, {230, 442}, Vec2{219, 501}},
}};

} // namespace

SeatedMother::SeatedMother(int patient) : Sprite(format("nv%d.png", patient)), patient(patient) {
    const FaceLayout& face = kFaces.at(patient - 1);
    const auto addPart = [this](Vec2 corner) {
        return addSprite(this, {}, corner, {.anchor = anchor::kBottomLeft, .z = 1});
    };
    rightEye = addPart(face.rightEye);
    leftEye = addPart(face.leftEye);
    rightBrow = addPart(face.rightBrow);
    leftBrow = addPart(face.leftBrow);
    lips = addPart(face.mouth);
    relax();
}

std::string SeatedMother::pictureOf(const char* part) const { return format("nv%d_%s.png", patient, part); }

void SeatedMother::addHairOrnament(Vec2 shift) {
    if (const auto& corner = kFaces.at(patient - 1).ornament) {
        addSprite(this, pictureOf("hair"), *corner + shift, {.anchor = anchor::kBottomLeft, .z = 2});
    }
}

void SeatedMother::blink(float pauseSeconds) {
    const auto blinking = [&](const char* open, const char* shut) {
        return forever(animate(0.1F, {pictureOf(open), pictureOf(shut), pictureOf(open)}), wait(pauseSeconds));
    };
    rightEye->run(blinking("yanyou1", "yanyou2"));
    leftEye->run(blinking("yanzuo1", "yanzuo2"));
}

void SeatedMother::wince() {
    rightBrow->run(forever(animate(0.2F, {pictureOf("meiyou3_1"), pictureOf("meiyou3")})));
    leftBrow->run(forever(animate(0.2F, {pictureOf("meizuo3_1"), pictureOf("meizuo3")})));
}

void SeatedMother::raiseOneBrow() {
    rightBrow->setFrame(pictureOf("meiyou2"));
    leftBrow->setFrame(pictureOf("meizuo1"));
}

void SeatedMother::holdFaceStill() {
    for (Sprite* part : {rightBrow, leftBrow, rightEye, leftEye, lips}) {
        part->stopAllActions();
    }
}

void SeatedMother::relax() {
    rightBrow->setFrame(pictureOf("meiyou1"));
    leftBrow->setFrame(pictureOf("meizuo1"));
    rightEye->setFrame(pictureOf("yanyou1"));
    leftEye->setFrame(pictureOf("yanzuo1"));
    lips->setFrame(pictureOf("zui1"));
}

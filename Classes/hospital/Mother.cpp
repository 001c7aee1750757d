#include "hospital/Mother.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 0.1F;

} // namespace

Mother::Mother(int patient, const std::string& body, const Face& face)
    : Sprite(body), patient(patient), ornamentCorner(face.ornament), rightBrow(addPart(face.rightBrow)),
      leftBrow(addPart(face.leftBrow)), rightEye(addPart(face.rightEye)), leftEye(addPart(face.leftEye)),
      lips(addPart(face.mouth)) {
    relax();
}

Sprite* Mother::addPart(Vec2 corner, int z) {
    return addSprite(this, {}, {corner.x, height() - corner.y}, {.anchor = anchor::kBottomLeft, .z = z});
}

std::string Mother::pictureOf(const char* part) const { return format("nv%d_%s.png", patient, part); }

void Mother::addHairOrnament(Vec2 shift) {
    if (ornamentCorner) {
        Sprite* ornament = addPart(*ornamentCorner, 2);
        ornament->setFrame(pictureOf("hair"));
        ornament->setPosition(ornament->position() + shift);
    }
}

void Mother::blink() {
    const auto pauseSeconds = static_cast<float>(randomBetween(2, 4));
    const auto blinking = [&](const char* open, const char* shut) {
        return forever(animate(kFrameSeconds, {pictureOf(open), pictureOf(shut), pictureOf(open)}), wait(pauseSeconds));
    };
    rightEye->run(blinking("yanyou1", "yanyou2"));
    leftEye->run(blinking("yanzuo1", "yanzuo2"));
}

void Mother::talk() {
    const std::string open = pictureOf("zui3");
    lips->stopAllActions();
    lips->run(wait(0.3F), repeat(4, animate(kFrameSeconds, {open, open, pictureOf("zui1")})));
}

void Mother::stopTalking() {
    lips->stopAllActions();
    lips->setFrame(pictureOf("zui1"));
}

void Mother::wince() {
    rightBrow->run(forever(animate(0.2F, {pictureOf("meiyou3_1"), pictureOf("meiyou3")})));
    leftBrow->run(forever(animate(0.2F, {pictureOf("meizuo3_1"), pictureOf("meizuo3")})));
}

void Mother::raiseOneBrow() {
    rightBrow->setFrame(pictureOf("meiyou2"));
    leftBrow->setFrame(pictureOf("meizuo1"));
}

void Mother::holdFaceStill() {
    for (Sprite* part : {rightBrow, leftBrow, rightEye, leftEye, lips}) {
        part->stopAllActions();
    }
}

void Mother::relax() {
    rightBrow->setFrame(pictureOf("meiyou1"));
    leftBrow->setFrame(pictureOf("meizuo1"));
    rightEye->setFrame(pictureOf("yanyou1"));
    leftEye->setFrame(pictureOf("yanzuo1"));
    lips->setFrame(pictureOf("zui1"));
}

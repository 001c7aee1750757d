// In the pictures' names "youyan" is the right eye, "zouyan" the left, "zui" the mouth and "feizi" a rash.
#include "rooms/Baby.h"

#include "Engine.h"

using namespace engine;

namespace {

/// Lower left corners on the body.
struct FaceLayout {
    // With leftEyeByRightEdge set, the x of leftEye is where the picture's right edge belongs, and
    // the constructor works out the corner.
    Vec2 rightEye, leftEye, mouth;
    bool leftEyeByRightEdge = false;
};

// In the order of the patients, so patient 1 has row 0. Any number outside 1 to 4 makes at()
// throw.
constexpr std::array<FaceLayout, 4> kFaces{{
    {{81, 455}, {317, 455}, {137, 389}, true},
    {{86, 462}, {214, 462}, {155, 383}},
    {{86, 462}, {214, 462}, {155, 383}},
    {{88, 468}, {216, 468}, {160, 388}},
}};

// In the same order as bothEyes: 0 is the right eye, 1 the left.
constexpr std::array kEyeNames{"youyan", "zouyan"};
constexpr std::array<Vec2, 2> kRashPlaces{{{0.4, 0.35}, {0.65, 0.45}}}; // In fractions of the body.

} // namespace

Baby::Baby(int patient) : Sprite(format("baobao%d.png", patient)), patient(patient) {
    const FaceLayout& face = kFaces.at(patient - 1);
    const Placement byCorner{.anchor = anchor::kBottomLeft, .z = 1};
    bothEyes = {addSprite(this, {}, face.rightEye, byCorner), addSprite(this, {}, face.leftEye, byCorner)};
    lips = addSprite(this, {}, face.mouth, byCorner);
    // The parts were added without a picture. They get one here, before the width of the left eye
    // is needed below.
    look(Eyes::Open, Mouth::Resting);
    if (face.leftEyeByRightEdge) {
        // For a right edge at 317, an eye 100 wide moves to x = 217.
        bothEyes[1]->setX(face.leftEye.x - bothEyes[1]->width());
    }
}

std::string Baby::pictureOf(const std::string& part) const { return format("baobao%d_%s.png", patient, part.c_str()); }

// Side 0 with Eyes::Shut gives "baobao3_youyan4.png" for the third patient.
std::string Baby::eyePicture(int side, Eyes eyes) const {
    return pictureOf(format("%s%d", kEyeNames.at(side), static_cast<int>(eyes)));
}

std::array<KP_Element*, 2> Baby::addRashes(int z, int firstTag) {
    std::array<KP_Element*, 2> rashes{};
    for (int i = 0; i < 2; ++i) {
        const Vec2 position = size().at(kRashPlaces[i].x, kRashPlaces[i].y);
        rashes[i] = place(this, KP_Element::create(pictureOf("feizi")), position, {.z = z});
        rashes[i]->setTag(firstTag + i);
        // Both patches use one picture, and a random turn makes them look different.
        rashes[i]->setRotation(static_cast<float>(randomBelow(360)));
    }
    return rashes;
}

void Baby::look(Eyes eyes, Mouth mouth) {
    for (int side = 0; side < 2; ++side) {
        bothEyes[side]->setFrame(eyePicture(side, eyes));
    }
    lips->setFrame(pictureOf(format("zui%d", static_cast<int>(mouth))));
}

void Baby::blink() {
    for (int side = 0; side < 2; ++side) {
        const std::string open = eyePicture(side, Eyes::Open);
        // The open eye comes last, so a blink leaves the eyes open, even if they were smiling
        // before.
        bothEyes[side]->run(animate(0.3F, {open, eyePicture(side, Eyes::Shut), open}));
    }
}

// leftEye is the bare name, without a number: "zuoyan" for patient 2 alternates
// "baobao2_zuoyan2_1.png" and "baobao2_zuoyan2.png".
void Baby::weep(const char* leftEye) {
    const auto sobbing = [this](const std::string& eye) {
        return forever(animate(0.2F, {pictureOf(eye + "2_1"), pictureOf(eye + "2")}));
    };
    bothEyes[0]->run(sobbing(kEyeNames[0]));
    bothEyes[1]->run(sobbing(leftEye));
}

// Belongs before a call of look while the baby weeps or blinks, since a running animation would
// put its own frames over the new ones.
void Baby::holdFaceStill() {
    for (Sprite* part : {bothEyes[0], bothEyes[1], lips}) {
        part->stopAllActions();
    }
}

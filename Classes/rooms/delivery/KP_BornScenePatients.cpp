// The mother and her baby. Left and right are theirs, so the right eye is on the left of the screen.
#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/KP_Element.h"
#include "rooms/delivery/KP_BornScene.h"

using namespace engine;

namespace {

/// Lower left corners in the baby's picture, but for a left eye with another anchor.
struct BabyFace {
    Vec2 rightEye, leftEye, mouth;
    Vec2 leftEyeAnchor = anchor::kBottomLeft;
};

constexpr std::array<BabyFace, 4> kBabyFaces{{
    {{81, 455}, {315, 455}, {137, 389}, anchor::kBottomRight},
    {{86, 462}, {214, 462}, {155, 383}},
    {{86, 462}, {214, 462}, {155, 383}},
    {{88, 468}, {216, 468}, {160, 389}},
}};

Action* alternate(const std::string& first, const std::string& second) {
    return forever(animate(0.2F, {first, second}));
}

} // namespace

void KP_BornScene::initBody() {
    bodyContainer = patientLayer->addChild(Node::create(), 1);
    const Placement standing{.anchor = anchor::kBottom, .z = 1};
    mother = place(bodyContainer, engine::create<SeatedMother>(patientIndex), kSizeDevice.at(0.5F, 0.05F), standing);
    addSprite(bodyContainer, hers("nv%d_yi2.png"), mother->position(), standing);
    addSprite(bodyContainer, "beizi.png", kSizeDevice.at(0.5F, -0.15F), standing);
    armPoint = mother->toWorld(mother->size().at(0.10444874F, 0.3323442F));

    mother->mouth()->setFrame(mother->pictureOf("zui2"));
    mother->addHairOrnament(patientIndex == 4 ? Vec2{-12, 0} : Vec2{});
}

void KP_BornScene::playTongKuAnimation() { mother->wince(); }

void KP_BornScene::initBabyBody() {
    babyContainer = toolLayer->addChild(Node::create(), 12);
    baby = addSprite(babyContainer, hers("baobao%d.png"), kSizeDevice.at(0.5F, 0.18F),
                     {.anchor = anchor::kBottom, .z = 1});
    const Vec2 midwifeHand = baby->size().at(PXUtilities::isIpadShow() ? 0.72F : 0.52F, 0.5F);
    addSprite(baby, "shou.png", midwifeHand, {.anchor = anchor::kLeft, .z = -2});
    cord = addSprite(baby, "qidai.png", {216, 230}, {.anchor = anchor::kTopRight, .z = 2});

    const BabyFace& face = kBabyFaces.at(patientIndex - 1);
    babyRightEye =
        addSprite(baby, hers("baobao%d_youyan3.png"), face.rightEye, {.anchor = anchor::kBottomLeft, .z = 1});
    babyLeftEye = addSprite(baby, hers("baobao%d_zouyan3.png"), face.leftEye, {.anchor = face.leftEyeAnchor, .z = 1});
    // The mouth keeps its anchor in the middle, to swell about it.
    babyMouth = addSprite(baby, hers("baobao%d_zui1.png"), {}, {.z = 1});
    babyMouth->setPosition(face.mouth + babyMouth->size().centre());

    initIll();
    playDaKuAnimation();
}

void KP_BornScene::initIll() {
    for (const Vec2 position : {baby->size().at(0.4F, 0.35F), baby->size().at(0.65F, 0.45F)}) {
        auto* rash = place(baby, KP_Element::create(hers("baobao%d_feizi.png")), position, {.z = 1});
        rash->setRotation(static_cast<float>(randomBelow(360)));
        rashes.push_back(rash);
    }
}

void KP_BornScene::playDaKuAnimation() {
    babyLeftEye->run(alternate(hers("baobao%d_zouyan2_1.png"), hers("baobao%d_zouyan2.png")));
    babyRightEye->run(alternate(hers("baobao%d_youyan2_1.png"), hers("baobao%d_youyan2.png")));
    babyMouth->setTexture(textures().get(hers("baobao%d_zui2.png")));
    babyMouth->run(forever(scaleTo(0.4F, 1.1F), scaleTo(0.4F, 0.9F)));
}

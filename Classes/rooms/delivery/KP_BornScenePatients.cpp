// The mother and her baby.
#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/delivery/KP_BornScene.h"

using namespace engine;
using namespace delivery;

void KP_BornScene::initBody() {
    bodyContainer = patientLayer->addChild(Node::create(), 1);
    const Placement standing{.anchor = anchor::kBottom, .z = 1};
    mother = place(bodyContainer, engine::create<SeatedMother>(patientIndex), kSizeDevice.at(0.5F, 0.05F), standing);
    // The clothes share the mother's position and anchor, so they fit over her. All three have the
    // same z, which leaves the order of adding to decide what covers what.
    addSprite(bodyContainer, mother->pictureOf("yi2"), mother->position(), standing);
    addSprite(bodyContainer, "beizi.png", kSizeDevice.at(0.5F, -0.15F), standing);
    // Measured only once the mother is in place, since it is a point on the screen. The drip and
    // its tape both aim for it.
    armPoint = mother->toWorld(mother->size().at(0.10444874F, 0.3323442F));

    mother->mouth()->setFrame(mother->pictureOf("zui2"));
    mother->addHairOrnament(patientIndex == 4 ? Vec2{-12, 0} : Vec2{});
}

void KP_BornScene::playTongKuAnimation() { mother->wince(); }

void KP_BornScene::initBabyBody() {
    babyContainer = toolLayer->addChild(Node::create(), 12);
    baby = place(babyContainer, engine::create<Baby>(patientIndex), kSizeDevice.at(0.5F, 0.18F),
                 {.anchor = anchor::kBottom, .z = 1});
    const Vec2 midwifeHand = baby->size().at(PXUtilities::isIpadShow() ? 0.72F : 0.52F, 0.5F);
    addSprite(baby, "shou.png", midwifeHand, {.anchor = anchor::kLeft, .z = -2})->setTag(tag::kMidwifeHand);
    // cutCord copies this position and anchor for the stump, so the two pictures have to match
    // there.
    cord = addSprite(baby, "qidai.png", {216, 230}, {.anchor = anchor::kTopRight, .z = 2});

    // Two of the faces sit a hair differently here than in the cot.
    Node* leftEye = baby->eyes()[1];
    Node* mouth = baby->mouth();
    leftEye->setX(leftEye->x() - (patientIndex == 1 ? 2 : 0));
    mouth->setY(mouth->y() + (patientIndex == 4 ? 1 : 0));

    initIll();
    playDaKuAnimation();
}

void KP_BornScene::initIll() { baby->addRashes(1, tag::kFirstRash); }

void KP_BornScene::playDaKuAnimation() {
    baby->look(Baby::Eyes::Open, Baby::Mouth::Crying);
    baby->weep("zouyan");

    // The mouth swells about its middle.
    Node* mouth = baby->mouth();
    // The centre has to be read before the anchor changes, as the bounding box depends on the
    // anchor. A box of 30 by 10 at (40, 20) puts the mouth at (55, 25), and it stays where it was
    // while it swells.
    mouth->setPosition(mouth->boundingBox().centre());
    mouth->setAnchor(anchor::kCentre);
    mouth->run(forever(scaleTo(0.4F, 1.1F), scaleTo(0.4F, 0.9F)));
}

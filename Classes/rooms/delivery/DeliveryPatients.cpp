/*
 * Lays the mother's and then the baby's pictures on layers given by the room, and keeps pointers
 * to the parts that prompts and tools later measure against. The order of calls matters:
 * initBabyBody sets the baby before initIll and playDaKuAnimation use it unchecked, and cutCord
 * needs both the baby and its cord.
 */
#include "rooms/delivery/DeliveryPatients.h"

#include "Engine.h"
#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/delivery/DeliveryTools.h"

using namespace engine;
using namespace delivery;

void DeliveryPatients::initBody(Node* layer) {
    motherContainer = layer->addChild(Node::create(), 1);
    const Placement standing{.anchor = anchor::kBottom, .z = 1};
    motherPicture =
        place(motherContainer, engine::create<SeatedMother>(patient), kSizeDevice.at(0.5F, 0.05F), standing);
    addSprite(motherContainer, motherPicture->pictureOf("yi2"), motherPicture->position(), standing);
    addSprite(motherContainer, "beizi.png", kSizeDevice.at(0.5F, -0.15F), standing);
    // Worked out once, in window coordinates, so the layer must already stand at its final height;
    // moving it later would leave this point behind.
    arm = motherPicture->toWorld(motherPicture->size().at(0.10444874F, 0.3323442F));

    motherPicture->mouth()->setFrame(motherPicture->pictureOf("zui2"));
    motherPicture->addHairOrnament(patient == 4 ? Vec2{-12, 0} : Vec2{});
}

void DeliveryPatients::initBabyBody(Node* layer, int z) {
    babyHolder = layer->addChild(Node::create(), z);
    babyPicture = place(babyHolder, engine::create<Baby>(patient), kSizeDevice.at(0.5F, 0.18F),
                        {.anchor = anchor::kBottom, .z = 1});
    const Vec2 midwifeHand = babyPicture->size().at(PXUtilities::isIpadShow() ? 0.72F : 0.52F, 0.5F);
    // At -2 the hand stays behind the towel too, which is first hung on the baby at -1.
    addSprite(babyPicture, "shou.png", midwifeHand, {.anchor = anchor::kLeft, .z = -2})->setTag(tag::kMidwifeHand);
    cordPicture = addSprite(babyPicture, "qidai.png", {216, 230}, {.anchor = anchor::kTopRight, .z = 2});

    // Two of the faces sit a hair differently here than in the cot.
    Node* leftEye = babyPicture->eyes()[1];
    Node* mouth = babyPicture->mouth();
    leftEye->setX(leftEye->x() - (patient == 1 ? 2 : 0));
    mouth->setY(mouth->y() + (patient == 4 ? 1 : 0));

    initIll();
    playDaKuAnimation();
}

void DeliveryPatients::initIll() const { babyPicture->addRashes(1, tag::kFirstRash); }

void DeliveryPatients::playDaKuAnimation() const {
    babyPicture->look(Baby::Eyes::Open, Baby::Mouth::Crying);
    babyPicture->weep("zouyan");

    // The mouth swells about its middle.
    Node* mouth = babyPicture->mouth();
    // The centre is read before the anchor changes, because the box depends on the anchor; in the
    // other order the mouth would jump.
    mouth->setPosition(mouth->boundingBox().centre());
    mouth->setAnchor(anchor::kCentre);
    mouth->run(forever(scaleTo(0.4F, 1.1F), scaleTo(0.4F, 0.9F)));
}

Node* DeliveryPatients::cutCord() {
    stumpPicture =
        addSprite(babyPicture, "qidai_2.png", cordPicture->position(), {.anchor = anchor::kTopRight, .z = 2});
    stumpPicture->setTag(tag::kStump);
    // The cord keeps its node and changes only its picture, so the tools already hung on it fall
    // with it.
    cordPicture->setTexture(textures().get("qidai_1.png"));
    return stumpPicture;
}

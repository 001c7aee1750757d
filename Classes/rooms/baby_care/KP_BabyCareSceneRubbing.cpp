// The tissue and the powder puff. A touch on their box puts one under the finger, to wipe or to rub with.
#include "core/DesignSize.h"
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"
#include "rooms/baby_care/KP_BabyCareScene.h"

using namespace engine;
using namespace baby_care;

namespace {

// Lets a finger carry a tissue or a powder puff over the body and acts on the drips and rashes it
// meets. A touch on a box fills a Handheld with a sprite and the touch's id; moves with that id
// drag the sprite and test it in the body's space; the end of the touch sends it away. A wipe also
// makes the sheet the tool at work, which holds off other touches until the sheet is gone, while
// rubbing leaves the room open. Both sprites leave through removeSp, which clears what their use
// had set.
constexpr Vec2 kTissuePinch{32.0 / 63, 29.0 / 30};

/// Where a finger wipes the first or the second drip, in the body's space.
Rect reachOf(const Node* snot, int index) {
    // With a drip 20 wide and 40 high at (100, 200), the first reach runs from x 80 to 120 and the
    // second from 84 to 124, both from y 160 to 220.
    const Vec2 corner = snot->position() - snot->size().at(index == 0 ? 1 : 0.8F, 1);
    return {corner, {2 * snot->width(), 1.5F * snot->height()}};
}

Action* dabAt(Vec2 nose) {
    constexpr Vec2 kStroke{0, 10};
    // Two rounds of three 0.2-second strokes take 1.2 seconds, twice as long as the drip takes to
    // fade in wipeAt.
    return repeat(2, moveTo(0.2F, nose + kStroke), moveTo(0.2F, nose), moveTo(0.2F, nose - kStroke));
}

} // namespace

bool KP_BabyCareScene::onTouchBegan(const Touch& touch) {
    if (working || offerTouchedLock(touch)) {
        return true;
    }
    // tissue.sprite stays set until the falling sheet is removed, so there is never a second
    // sheet.
    if (!tissue.sprite && isTouchOn(touch, tools[kTissues])) {
        tissue = takeInHand("chouzhi2.png", touch, kTissuePinch);
        replaceIconPicture(tissue.sprite);
    }
    if (isTouchOn(touch, tools[kPowder])) {
        if (!puff.sprite) {
            takePuff(touch);
        }
        shuangshenEffect();
    }
    return true;
}

void KP_BabyCareScene::onTouchMoved(const Touch& touch) {
    if (working) {
        return;
    }
    const Vec2 point = PXUtilities::getPointInParentNode(touch, toolLayer);
    if (tissue.finger == touch.id) {
        tissue.sprite->setPosition(point);
        wipeAt(carry(point, toolLayer, body));
    }
    if (puff.finger == touch.id) {
        puff.sprite->setPosition(point);
        rubAt(carry(point, toolLayer, body));
    }
}

void KP_BabyCareScene::onTouchEnded(const Touch& touch) {
    // wipeAt empties tissue.finger itself, so lifting the finger after a wipe does not discard the
    // sheet twice.
    if (tissue.finger == touch.id) {
        tissue.finger.reset();
        tissue.sprite->run(discardTissue());
    }
    if (puff.finger == touch.id) {
        puff.finger.reset();
        puff.sprite->run(moveHome(tools[kPowder]), [this] { removeSp(puff.sprite); });
        updateLook();
        changePrompt(0);
    }
}

KP_BabyCareScene::Handheld KP_BabyCareScene::takeInHand(const char* picture, const Touch& touch, Vec2 anchor) {
    auto* sprite = place(toolLayer, VXTouchableSprite::create(picture),
                         PXUtilities::getPointInParentNode(touch, toolLayer), {.anchor = anchor, .z = 5});
    // onTouchMoved places the sprite, so it must not take touches for a drag of its own.
    sprite->setTouchEnabled(false);
    return {sprite, touch.id};
}

void KP_BabyCareScene::takePuff(const Touch& touch) {
    tools[kPowder]->setFrame("feiziefen2.png");
    puff = takeInHand("feizifen2.png", touch, anchor::kCentre);
    playSmile(true);
    showPrompt();
    replaceIconPicture(puff.sprite);
}

void KP_BabyCareScene::shuangshenEffect() {
    place(puff.sprite, ParticleSystem::create("shuangshenfen.plist"), puff.sprite->size().at(0.5F, 0.55F), {.z = -1})
        ->removeWhenFinished();
}

void KP_BabyCareScene::wipeAt(Vec2 onBody) {
    for (int i = 0; i < 2; ++i) {
        KP_Element* snot = snots[i];
        // Held by its top edge, the sheet wipes what it covers, as well as what the finger is on.
        if (snot->getShow() &&
            isTaken(tissue.sprite, kTools[kTissues].workingPart, snot, Rect{onBody, {}}, reachOf(snot, i))) {
            // Marked as gone at once, so that a drip still fading cannot be wiped again.
            snot->setShow(false);
            for (KP_Element* either : snots) {
                either->stopAllActions();
            }
            snot->run(fadeOut(0.6F));

            beginWork(tissue.sprite);
            tissue.finger.reset();
            // discardTissue is built now, before the dabs move the sheet, so the sheet falls
            // towards the x it has at this moment and not towards the nose's.
            tissue.sprite->run(dabAt(pointOf(snot, anchor::kTop, toolLayer)), discardTissue());
            playSmile(false);
            return;
        }
    }
}

void KP_BabyCareScene::rubAt(Vec2 onBody) {
    for (int i = 0; i < 2; ++i) {
        KP_Element* rash = rashes[i];
        // With no return and no beginWork in this branch, one stroke may clear both rashes, and
        // the puff stays in hand.
        if (rash->getShow() && isTaken(puff.sprite, kTools[kPowder].workingPart, rash, Rect{onBody, {}})) {
            rash->setShow(false);
            changePrompt(i + 1);
            // A quick hand has the puff back before the rash has faded, and has earned the tick all the same.
            rash->run(fadeOut(0.8F), [this] {
                if (!puff.sprite) {
                    afterMovetooTarget(tools[kPowder]);
                }
            });
        }
    }
}

Action* KP_BabyCareScene::discardTissue() {
    const Vec2 outOfSight{tissue.sprite->x(), -0.3F * kSizeDevice.height};
    return sequence(moveTo(kToolSeconds, outOfSight), [this] { removeSp(tissue.sprite); });
}

void KP_BabyCareScene::removeSp(const Node* node) {
    if (node == temperaturePanel) {
        freezeTemperature();
        dismiss(temperaturePanel);
    } else if (node == tissue.sprite) {
        // A sheet let go unused was not the tool at work, and another tool's claim on `working`
        // must stand.
        if (node == working) {
            working = nullptr;
        }
        putAway(tissue);
    } else if (node == puff.sprite) {
        putAway(puff);
        tools[kPowder]->setFrame(kTools[kPowder].picture);
    }
}

void KP_BabyCareScene::putAway(Handheld& held) {
    removeIconPicture();
    afterMovetooTarget(held.sprite);
    dismiss(held.sprite);
}

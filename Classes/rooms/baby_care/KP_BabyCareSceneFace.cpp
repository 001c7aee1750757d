// The baby's expressions, and the laugh that goes with them.
#include "rooms/baby_care/KP_BabyCareScene.h"

using namespace engine;

namespace {

// Each new expression first goes through stillFace, which halts the face, the blink timer and the
// current laugh, and then sets eyes and mouth. updateLook is the way back to rest: it ends the
// repeating laugh and starts the blinking again. The sniffle runs apart from this, on the snots'
// own actions.
constexpr float kSmileSeconds = 1.2F;
constexpr float kLaughInterval = 2;

Action* sniffle() {
    const float rest = 2.8F + static_cast<float>(randomBelow(3));
    return sequence(scaleTo(0.8F, 1, 1.1F), wait(0.8F), scaleTo(0.4F, 1, 0.8F), wait(rest));
}

} // namespace

void KP_BabyCareScene::playBitiAnimation() {
    for (KP_Element* snot : snots) {
        snot->stopAllActions();
    }
    // Only the first snot carries the callback, and it restarts both. A round lasts 2 s of
    // movement plus a rest of 2.8, 3.8 or 4.8 s, drawn separately for each, so a restart can cut
    // the second one's rest but not its movement.
    snots[0]->run(sniffle(), [this] { playBitiAnimation(); });
    snots[1]->run(sniffle());
}

void KP_BabyCareScene::playZhaYanAnimation(float /*seconds*/) { body->blink(); }

void KP_BabyCareScene::startBlinking() {
    playZhaYanAnimation();
    schedule(&KP_BabyCareScene::playZhaYanAnimation, static_cast<float>(randomBetween(3, 5)));
}

void KP_BabyCareScene::stillFace() {
    body->holdFaceStill();
    unschedule(&KP_BabyCareScene::playZhaYanAnimation);
    audio().stopEffect(laughSound);
}

void KP_BabyCareScene::playSmile(bool loop) {
    stillFace();
    body->look(Baby::Eyes::Smiling, Baby::Mouth::Laughing);
    scheduleSmileSound();
    if (loop) {
        schedule(&KP_BabyCareScene::scheduleSmileSound, kLaughInterval);
    } else {
        body->mouth()->run(wait(kSmileSeconds), [this] { updateLook(); });
    }
}

void KP_BabyCareScene::scheduleSmileSound(float /*seconds*/) { laughSound = audio().playEffect("babylaugh.mp3"); }

void KP_BabyCareScene::playBiYan() {
    stillFace();
    unschedule(&KP_BabyCareScene::scheduleSmileSound);
    body->look(Baby::Eyes::Shut, Baby::Mouth::Resting);
}

void KP_BabyCareScene::stopLookAnimation() {
    stillFace();
    body->look(Baby::Eyes::Open, Baby::Mouth::Resting);
}

void KP_BabyCareScene::updateLook() {
    stopLookAnimation();
    unschedule(&KP_BabyCareScene::scheduleSmileSound);
    startBlinking();
}

// Blinking stays off afterwards until updateLook is called.
void KP_BabyCareScene::playDaKuAnimation() {
    stillFace();
    body->weep("zuoyan");
    body->mouth()->run(forever(animate(0.3F, {body->pictureOf("zui1"), body->pictureOf("zui2")})));
}

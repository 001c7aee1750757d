// The baby's expressions. In the pictures' names "youyan" is the right eye, "zouyan" or "zuoyan" the left, and "zui"
// the mouth.
#include "rooms/baby_care/KP_BabyCareScene.h"

using namespace engine;

namespace {

constexpr float kSmileSeconds = 1.2F;
constexpr float kLaughInterval = 2;

Action* sniffle() {
    // The rest is 2.8, 3.8 or 4.8 seconds, so a whole sniffle lasts from 4.8 to 6.8.
    const float rest = 2.8F + static_cast<float>(randomBelow(3));
    return sequence(scaleTo(0.8F, 1, 1.1F), wait(0.8F), scaleTo(0.4F, 1, 0.8F), wait(rest));
}

} // namespace

std::string KP_BabyCareScene::babyPicture(const std::string& part) const {
    return format("baobao%d_%s.png", patientIndex, part.c_str());
}

void KP_BabyCareScene::playBitiAnimation() {
    for (KP_Element* snot : snots) {
        snot->stopAllActions();
    }
    // Only the first snot restarts the round. The second draws its own rest, and whatever remains
    // of it is cut off when the round begins anew.
    snots[0]->run(sniffle(), [this] { playBitiAnimation(); });
    snots[1]->run(sniffle());
}

void KP_BabyCareScene::playZhaYanAnimation(float /*seconds*/) {
    rightEye->run(animate(0.3F, {babyPicture("youyan3"), babyPicture("youyan4"), babyPicture("youyan3")}));
    leftEye->run(animate(0.3F, {babyPicture("zouyan3"), babyPicture("zouyan4"), babyPicture("zouyan3")}));
}

void KP_BabyCareScene::startBlinking() {
    playZhaYanAnimation();
    // The interval is drawn once and then repeats until startBlinking is called again.
    schedule(&KP_BabyCareScene::playZhaYanAnimation, static_cast<float>(randomBetween(3, 5)));
}

// Each expression starts here, so no old animation overwrites its frames. The timer of
// scheduleSmileSound is not touched; playBiYan and updateLook end it themselves.
void KP_BabyCareScene::stillFace() {
    for (Sprite* part : {rightEye, leftEye, mouth}) {
        part->stopAllActions();
    }
    unschedule(&KP_BabyCareScene::playZhaYanAnimation);
    audio().stopEffect(laughSound);
}

void KP_BabyCareScene::playSmile(bool loop) {
    stillFace();
    rightEye->setFrame(babyPicture("youyan1"));
    leftEye->setFrame(babyPicture("zouyan1"));
    mouth->setFrame(babyPicture("zui1"));
    // Follows stillFace, which would otherwise silence the new laugh.
    scheduleSmileSound();
    if (loop) {
        schedule(&KP_BabyCareScene::scheduleSmileSound, kLaughInterval);
    } else {
        // The wait runs on the mouth, so an expression that starts within the 1.2 seconds cancels
        // the return to the normal look through stillFace.
        mouth->run(wait(kSmileSeconds), [this] { updateLook(); });
    }
}

// Keeps the latest sound's handle for stillFace to stop.
void KP_BabyCareScene::scheduleSmileSound(float /*seconds*/) { laughSound = audio().playEffect("babylaugh.mp3"); }

void KP_BabyCareScene::playBiYan() {
    stillFace();
    unschedule(&KP_BabyCareScene::scheduleSmileSound);
    rightEye->setFrame(babyPicture("youyan4"));
    leftEye->setFrame(babyPicture("zouyan4"));
    mouth->setFrame(babyPicture("zui3"));
}

void KP_BabyCareScene::stopLookAnimation() {
    stillFace();
    rightEye->setFrame(babyPicture("youyan3"));
    leftEye->setFrame(babyPicture("zouyan3"));
    mouth->setFrame(babyPicture("zui3"));
}

void KP_BabyCareScene::updateLook() {
    stopLookAnimation();
    unschedule(&KP_BabyCareScene::scheduleSmileSound);
    // The old blink timer has been removed by stopLookAnimation, so a fresh interval is drawn.
    startBlinking();
}

// The crying loops have no end of their own; they last until another expression calls stillFace.
void KP_BabyCareScene::playDaKuAnimation() {
    stillFace();
    rightEye->run(forever(animate(0.2F, {babyPicture("youyan2_1"), babyPicture("youyan2")})));
    leftEye->run(forever(animate(0.2F, {babyPicture("zuoyan2_1"), babyPicture("zuoyan2")})));
    mouth->run(forever(animate(0.3F, {babyPicture("zui1"), babyPicture("zui2")})));
}

/*
 * Plays a short scene in which a patient slides in from the left, a speech box opens beside her
 * head, and a touch reverses both. The constructor starts the entrance, and each step begins the
 * next from its action's callback. The exit ends in removeSp, which tells the delegate and then
 * removes the layer.
 */
#include "dialogs_alt/UI_WelcomePeopleTalk.h"

#include "core/DesignSize.h"
#include "dialogs_alt/AltDialogParts.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.3F;
// Measured in the patient picture's own coordinates.
constexpr Vec2 kBesideHerHead{234, 408};

/// The talk itself is at 0, so it hears a touch before the shade swallows it.
enum TalkZ { kShadeZ = -1, kSpeakerZ = 2 };

struct Speech {
    const char* picture;
    float across; ///< Of the box's width.
};
constexpr Speech kGreeting{"MiniGameTip/ui_dhnr1.png", 0.53F};
constexpr Speech kRequest{"MiniGameTip/ui_dhnr2.png", 0.52F};
constexpr Speech kInvitation{"MiniGameTip/ui_dhnr3.png", 0.52F};

Vec2 offStage() { return kSizeDevice.at(-0.5F, 0); }

} // namespace

UI_WelcomePeopleTalk::UI_WelcomePeopleTalk(int person, bool greets, bool invites) {
    alt_dialog::addDimmingBlocker(this, alt_dialog::kShadeSeconds, kShadeZ);

    patient = addSprite(this, format("ui_smtr_%d.png", person), {}, {.anchor = Vec2{0.5, 0.2}, .z = kSpeakerZ});
    // Her anchor is at mid-width, so a picture 400 wide stands at 180 and its left 20 lie beyond
    // the layer's edge.
    const Vec2 stand{0.45F * patient->width(), 0};
    // She must stand at her goal while the box is placed, because the transform below reads her
    // position; only afterwards is she moved off stage.
    patient->setPosition(stand);

    speechBox = addSprite(this, "MiniGameTip/ui_dhk.png", patient->toParentTransform().apply(kBesideHerHead),
                          {.anchor = anchor::kBottomLeft, .z = kSpeakerZ, .scale = 0});
    // An invitation wins over a greeting if both are asked for.
    const Speech& speech = invites ? kInvitation : greets ? kGreeting : kRequest;
    addSprite(speechBox, speech.picture, speechBox->size().at(speech.across, 0.5F));

    patient->setPosition(offStage());
    patient->run(moveTo(kStepSeconds, stand), [this] { afterWelcomePeopleMoveToTargetCallBack(); });
    // Touches count from the start, so she can be sent away before she has arrived.
    setLayerTouchEnableTrue();
}

void UI_WelcomePeopleTalk::afterWelcomePeopleMoveToTargetCallBack() {
    speechBox->run(scaleTo(kStepSeconds, 1), [this] { setLayerTouchEnableTrue(); });
}

bool UI_WelcomePeopleTalk::onTouchBegan(const Touch& /*touch*/) {
    welcomePlepleCompleteCallBack(nullptr);
    return true;
}

void UI_WelcomePeopleTalk::welcomePlepleCompleteCallBack(Ref* /*sender*/) {
    // Further touches during the exit change nothing, so removeSp is scheduled once.
    if (std::exchange(leaving, true)) {
        return;
    }
    // An entrance that is still under way would pull against the exit.
    speechBox->stopAllActions();
    patient->stopAllActions();
    speechBox->run(scaleTo(kStepSeconds, 0));
    patient->run(moveTo(kStepSeconds, offStage()), [this] { removeSp(nullptr); });
}

void UI_WelcomePeopleTalk::removeSp(Ref* /*sender*/) {
    if (delegate) {
        delegate->welcomeTalkFinished();
    }
    removeFromParent();
}

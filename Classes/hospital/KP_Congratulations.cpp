/*
 * Shows a panel with one of two sets of pictures, chosen by `skipped`, and reports how it was
 * closed. Both buttons end in leave(), which plays the sound, takes the dialog off and only then
 * calls the delegate.
 */
#include "hospital/KP_Congratulations.h"

#include "core/DesignSize.h"
#include "core/GameKeys.h"
#include "kit_scene/DialogParts.h"

using namespace engine;

namespace {

struct Wording {
    const char* title;
    const char* confirm;
    const char* confirmPressed;
};

constexpr Wording kSkipped{"c_zi1.png", "c_ok1.png", "c_ok2.png"};
constexpr Wording kFinished{"c_zi2.png", "c_done1.png", "c_done2.png"};

} // namespace

bool KP_Congratulations::init() {
    const Wording& wording = skipped ? kSkipped : kFinished;
    auto* panel = addGrowingPanel(addShadedBlocker(this), "c_bar.png", kSizeDevice.centre());
    const float middle = panel->width() / 2;
    addSprite(panel, wording.title, {middle, 268});
    addButton(panel, {wording.confirm, wording.confirmPressed}, handler(this, &KP_Congratulations::clickOK),
              {middle, 108});
    addCloseButton(panel, CloseSpot::ByButtonSize, handler(this, &KP_Congratulations::clickClose));
    return true;
}

void KP_Congratulations::clickOK(Ref* /*sender*/) { leave(&KP_CongratulationsDelegate::okCongratulationsAlert); }

void KP_Congratulations::clickClose(Ref* /*sender*/) { leave(&KP_CongratulationsDelegate::closeCongratulationsAlert); }

// `report` is the delegate method to call, the one thing in which the two buttons differ. Without
// a delegate the dialog just closes.
void KP_Congratulations::leave(void (KP_CongratulationsDelegate::*report)()) {
    audio().playEffect(sound::kSubButton);
    removeFromParent();
    if (delegate) {
        (delegate->*report)();
    }
}

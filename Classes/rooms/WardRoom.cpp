/*
 * Supplies what the ward rooms add to the shared frame: tool switching, blinking prompts, a
 * wavering temperature and a pulsing Next. Opening the notebook raises notebookOpen, disables the
 * visible buttons and suspends the tools; closing it undoes this in the same order, then resets
 * the notebook from a callback. Which tools come back is left to the derived room through
 * restoreTools.
 */
#include "rooms/WardRoom.h"

#include "core/DesignSize.h"
#include "rooms/RoomEffects.h"

using namespace engine;

WardRoom::WardRoom(const Ward& ward)
    : TreatmentRoom({
          .analyticsEvent = ward.analyticsEvent,
          .background = ward.background,
          .layers = {.patient = 2, .tools = 3, .gift = 4, .notebook = 9, .coinBar = 5, .buttons = 5},
          .coinBar = CoinBar::kInstant,
          .coinBarGap = 14,
          .buttonGap = ward.buttonGap,
          .notebookHome = {.fraction = 0.73F, .less = 20},
          .tickSparkle = {.fraction = 0.75F},
          .firstRow = ward.firstRow,
          .tickPicture = "duihao_2.png",
          .gift = Side::Right,
      }) {}

Sprite* WardRoom::addTray() { return layTray(0, 1.5F * kBaseDesignSize.width); }

Sprite* WardRoom::addPrompt(Node* parent, const char* picture, Vec2 position, float degrees, Vec2 anchor, int z) {
    auto* prompt = addSprite(parent, picture, position, {.anchor = anchor, .z = z, .opacity = 0});
    prompt->setRotation(degrees);
    prompt->run(promptBlink());
    return prompt;
}

void WardRoom::setGrip(VXTouchableSprite* tool, float across, float up) {
    // For a tool of 100 by 200, setGrip(tool, 0.4, 0.5) leaves the rectangle at (40, 100), 60 by
    // 100.
    tool->setRect({tool->size().at(across, up), {tool->width() * (1 - across), tool->height() * (1 - up)}});
}

void WardRoom::switchTool(VXTouchableSprite* tool, bool enabled) {
    // A second finger can stop the room while the first holds a tool, which would be left hanging in the air.
    if (!enabled && tool->isDragging()) {
        // Runs the room's usual end of a drag while the tool is still enabled.
        didEndMovingSprite(tool);
    }
    tool->setTouchEnabled(enabled);
}

void WardRoom::showTemperature(float fahrenheit, int tag) {
    // The panel must be set before the timer starts, as updateTemperature uses it unchecked every
    // half second.
    temperaturePanel = TemperaturePanel::slideInto(toolLayer, tag, fahrenheit);
    schedule(&WardRoom::updateTemperature, 0.5F);
}

void WardRoom::bookItemClickCallback(Ref* /*sender*/) {
    notebookOpen = true;
    enableButtons(false);
    suspendTools();
    notebook->open();
    notebook->showCloseButton(true);
}

void WardRoom::bookCloseItemCallback(Ref* /*sender*/) {
    notebookOpen = false;
    enableButtons(true);
    restoreTools();
    notebook->close([this] { bookActionCallback(); });
}

void WardRoom::bookActionCallback() {
    notebook->setEnabled(true);
    notebook->showCloseButton(false);
}

void WardRoom::enableButtons(bool enabled) {
    for (MenuItem* button : {nextButton, skipButton, giftButton}) {
        // A hidden button keeps its state, so closing the notebook does not enable it.
        if (button->isVisible()) {
            button->setEnabled(enabled);
        }
    }
}

void WardRoom::offerNext() {
    TreatmentRoom::offerNext();
    // A step repeated after the finish offers Next again; without this, pulses would pile up.
    nextButton->stopAllActions();
    nextButton->run(forever(scaleTo(0.3F, 0.8F), wait(0.2F), scaleTo(0.3F, 1), wait(0.2F)));
}

void WardRoom::calmNextButton() {
    nextButton->stopAllActions();
    // The pulse may stop anywhere between 0.8 and 1.
    nextButton->setScale(1);
}

void WardRoom::closeCongratulationsAlert() {
    skipButton->setEnabled(true);
    nextButton->setEnabled(true);
}

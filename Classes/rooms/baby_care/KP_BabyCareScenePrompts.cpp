// The markers that blink where the tool in hand should go.
#include "kit_scene/PXUtilities.h"
#include "rooms/RoomEffects.h"
#include "rooms/baby_care/KP_BabyCareScene.h"

using namespace engine;

void KP_BabyCareScene::showThermometerPrompt() {
    if (foreheadMarker) {
        return;
    }
    // Reckoned from the body's place on the screen but used in its own space, so it shifts a little between screens.
    const Vec2 offset = PXUtilities::isIpadShow() ? Vec2{-0.47, 450.0 / 671} : Vec2{-0.3, 470.0 / 671};
    foreheadMarker = addPrompt(body, kRing, body->position() + body->size().at(offset.x, offset.y), 180);
}

void KP_BabyCareScene::changeThermometerPrompt() { dismiss(foreheadMarker); }

void KP_BabyCareScene::showPrompt() {
    // A cured rash gets none: there is nothing left for it to point at.
    for (int i = 0; i < 2; ++i) {
        if (rashes[i]->getShow() && !rashMarkers[i]) {
            rashMarkers[i] = addPrompt(body, kRing, rashes[i]->position(), 0);
        }
    }
}

void KP_BabyCareScene::changePrompt(int rash) {
    for (int i = 0; i < 2; ++i) {
        if (rash == 0 || rash == i + 1) {
            dismiss(rashMarkers[i]);
        }
    }
}

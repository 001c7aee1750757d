/*
 * Turns on key events in init and passes the back key to the host; other keys are ignored.
 */
#include "kit_scene/PXKeyPadScence.h"

#include "bridge/ZQJni.h"

using namespace engine;

bool PXKeyPadScence::init() {
    setHearsKeys(true);
    return Layer::init();
}

void PXKeyPadScence::onKeyPressed(Key key) {
    if (key == Key::Back) {
        showExitConfirmDlgJNI();
    }
}

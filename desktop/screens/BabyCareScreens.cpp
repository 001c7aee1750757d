/*
 * Enrols the baby-care room as a screen that takes over the stage when opened.
 */
#include "rooms/baby_care/KP_BabyCareScene.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

const ScreenFamily kBabyCareScreens{
    {"KP_BabyCareScene", [] { replaceNow(KP_BabyCareScene::scene()); }},
};

} // namespace
} // namespace desktop

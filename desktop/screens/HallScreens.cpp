/*
 * Enrols the hospital hall, which replaces the title on stage when opened.
 */
#include "hospital/KP_HallScene.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

const ScreenFamily kHallScreens{
    {"KP_HallScene", [] { replaceNow(KP_HallScene::scene()); }},
};

} // namespace
} // namespace desktop

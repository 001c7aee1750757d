/*
 * Enrols one delivery scene, which takes the title's place on stage when opened.
 */
#include "rooms/delivery/KP_BornScene.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

const ScreenFamily kDeliveryScreens{
    {"KP_BornScene", [] { replaceNow(KP_BornScene::scene()); }},
};

} // namespace
} // namespace desktop

/*
 * Enrols the check-up room and two viewers that belong on top of it. The room replaces the scene
 * on stage, while a viewer first opens the room by name and is then pushed, so popping the viewer
 * uncovers the room.
 */
#include "rooms/check_up/KP_BUltrasoundTestScene.h"
#include "rooms/check_up/KP_BloodTestScene.h"
#include "rooms/check_up/KP_CheckUpScene.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

template <class Viewer> void openViewer() {
    openBeneath("KP_CheckUpScene");
    pushNow(Viewer::scene());
}

const ScreenFamily kCheckUpScreens{
    {"KP_CheckUpScene", [] { replaceNow(KP_CheckUpScene::scene()); }},
    {"KP_BloodTestScene", openViewer<KP_BloodTestScene>},
    {"KP_BUltrasoundTestScene", openViewer<KP_BUltrasoundTestScene>},
};

} // namespace
} // namespace desktop

/*
 * Enrols the title and what can appear over it. openScreen has already put up a fresh title, so
 * the title's own entry is empty and the others simply add to it.
 */
#include "Engine.h"
#include "kit_scene/PXAddShortcut.h"
#include "kit_scene/PXAutoWarnVideo.h"
#include "kit_scene/PXMoreAppsSprite.h"
#include "screens/Screens.h"

namespace desktop {
namespace {

const ScreenFamily kTitleScreens{
    {"KP_StartScene", [] {}},
    {"PXAddShortcutLayer", [] { PXAddShortcut::getInstance()->showDialog(true); }},
    {"PXAutoWarnVideo", [] { PXAutoWarnVideo::getInstance()->showWarnVideo(); }},
    {"PXMoreAppsSprite", [] { showOnTop(PXMoreAppsSprite::create())->setPosition(engine::windowSize().centre()); }},
};

} // namespace
} // namespace desktop

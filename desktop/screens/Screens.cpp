/*
 * Keeps the one catalogue of screens and moves the stage between them. Families add themselves to
 * it before main, and lookups by name read it later. Opening a screen clears away pop-ups and
 * scenes, puts up a fresh title, and only then runs the screen's own steps.
 */
#include "screens/Screens.h"

#include "Engine.h"
#include "hospital/KP_StartScene.h"
#include "kit_scene/PXAddShortcut.h"
#include "kit_scene/PXAutoWarnVideo.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::director;

// A local static is built on first use. The families live in several files whose globals start in
// no fixed order, so a plain global here might be used before it exists.
std::vector<Screen>& catalogue() {
    static std::vector<Screen> screens;
    return screens;
}

} // namespace

ScreenFamily::ScreenFamily(const std::vector<Screen>& screens) {
    catalogue().insert(catalogue().end(), screens.begin(), screens.end());
    // Sorting after each family keeps the order by name whatever order they arrive in. It also
    // moves entries, so a pointer from findScreen holds only once enrolment is over.
    std::ranges::sort(catalogue(), {}, &Screen::name);
}

const std::vector<Screen>& allScreens() { return catalogue(); }

const Screen* findScreen(const std::string& name) {
    const auto found = std::ranges::find(catalogue(), name, &Screen::name);
    return found != catalogue().end() ? &*found : nullptr;
}

void openScreen(const Screen& screen) {
    PXAddShortcut::getInstance()->onRemoveDialog();
    PXAutoWarnVideo::getInstance()->removeWarn();
    // One scene is left for replaceNow to replace, so the stack is not emptied on the way.
    while (director().sceneCount() > 1) {
        director().popScene();
    }
    replaceNow(KP_StartScene::scene());
    engine::Ref::destroyUnowned(); // The old scenes' destructors must not undo what the new screen sets up.
    screen.open();
}

void replaceNow(engine::Scene* scene) {
    director().replaceScene(scene);
    director().showTopScene();
}

void pushNow(engine::Scene* scene) {
    director().pushScene(scene);
    director().showTopScene();
}

void openBeneath(const std::string& name) {
    if (const Screen* screen = findScreen(name)) {
        screen->open();
    } else {
        // An unknown name is reported and the stage stays as it was; the caller's next step still
        // runs.
        engine::reportProblem("No screen is called " + name);
    }
}

} // namespace desktop

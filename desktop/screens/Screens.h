// The screens that `--scene` and the driver's `open` can show. Each file beside this one lists one family of them.
#pragma once

#include "scene/Director.h"

#include <functional>
#include <string>
#include <vector>

namespace desktop {

struct Screen {
    /// The screen's class name.
    std::string name;
    /// Called with a fresh title on stage. It puts up whatever the screen needs beneath it, and then the screen.
    std::function<void()> open;
};

/// A file enrols its family by defining one of these at namespace scope.
struct ScreenFamily {
    ScreenFamily(std::initializer_list<Screen> screens) : ScreenFamily(std::vector(screens)) {}
    explicit ScreenFamily(const std::vector<Screen>& screens);
};

/// In the order of their names.
const std::vector<Screen>& allScreens();
/// Null when there is none of that name.
const Screen* findScreen(const std::string& name);
/// Leaves whatever is on stage and opens the screen.
void openScreen(const Screen& screen);

// For `Screen::open`. These change the stage at once, so that the next step can build on it.

void replaceNow(engine::Scene* scene);
void pushNow(engine::Scene* scene);
/// Runs another screen's `open`, to have it beneath this one.
void openBeneath(const std::string& name);
/// Adds a dialog or a widget to the scene on stage, and answers it.
template <class T> T* showOnTop(T* node, int z = 100) { return engine::director().runningScene()->addChild(node, z); }

} // namespace desktop

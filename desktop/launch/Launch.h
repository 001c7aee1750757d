#pragma once

#include "app/Runtime.h"
#include "launch/Options.h"

#include <functional>

namespace desktop {

/// Where the baked assets lie: in the program's own folder, whatever the working directory is.
std::string assetDirectory();

/// Where the game keeps its files: the folder that the options name, or the user's data folder.
std::string dataDirectory(const Options& options);

using ViewFactory = std::function<std::unique_ptr<engine::View>(const engine::SurfaceFormat& format)>;

/// Starts the game on the view that `makeView` answers, and opens the screen that the options name.
/// Under `options.drive` there is neither sound nor any message box.
std::unique_ptr<engine::Runtime> launchGame(const Options& options, const ViewFactory& makeView);

} // namespace desktop

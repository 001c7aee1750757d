/*
 * Starts the game from its options: it makes the application and its view, sets the host, builds
 * the runtime, launches it and opens the requested screen. The host and the configuration server's
 * settings are in place before `launch`, so the game meets them from its first step.
 */
#include "launch/Launch.h"

#include "application/GameApplication.h"
#include "bridge/AppConfigAux.h"
#include "screens/Screens.h"
#include "services/DesktopHost.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr bool kBuiltForAServer = STORK_CONFIG_HOST_CHOSEN;

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataDirectory() {
    const fs::path chosen = environmentPath("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is not absolute, so all three fall back to
    // `.local/share` under HOME.
    return (chosen.is_absolute() ? chosen : environmentPath("HOME") / ".local/share") / "little-stork-hospital";
}

} // namespace

std::string assetDirectory() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets"; }

std::string dataDirectory(const Options& options) {
    return options.dataDirectory.empty() ? defaultDataDirectory() : options.dataDirectory;
}

std::unique_ptr<engine::Runtime> launchGame(const Options& options, const ViewFactory& makeView) {
    auto application = createGameApplication();
    // The view needs the application's surface format, which has to be read before `launch` takes
    // the application over.
    auto view = makeView(application->surfaceFormat());
    engine::setHost(
        std::make_shared<DesktopHost>(options.drive ? DesktopHost::Boxes::Logged : DesktopHost::Boxes::Shown));

    auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.assetDirectory = assetDirectory(),
                                                                            .dataDirectory = dataDirectory(options),
                                                                            .sound = !options.drive,
                                                                            .seed = options.seed,
                                                                            .startTime = options.startTime},
                                                     std::move(view));
    AppConfigAux::getInstance()->setOrigin(options.configOrigin);
    // A window built for no server of its own, and told of none, asks none: nothing would answer. The driver still
    // asks, as a phone would.
    AppConfigAux::getInstance()->setHasServer(options.drive || !options.configOrigin.empty() || kBuiltForAServer);
    if (!runtime->launch(std::move(application))) {
        throw std::runtime_error("the game did not start");
    }
    // A name that finds no screen leaves the game where its launch put it.
    if (const Screen* screen = findScreen(options.scene)) {
        openScreen(*screen);
    }
    return runtime;
}

} // namespace desktop

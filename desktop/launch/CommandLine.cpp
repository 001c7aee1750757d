#include "launch/CommandLine.h"

#include "screens/Screens.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace desktop {
namespace {

constexpr int kBadUsage = 2;
constexpr std::int64_t kLatestStartTime = 1'000'000'000'000;

engine::PixelSize parseSize(const std::string& text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    engine::PixelSize size;
    char times = 0;
    stream >> size.width >> times >> size.height;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (!stream || !stream.eof() || times != 'x' || shorter < kSmallest || longer > kLargest) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, not '" + text + "'");
    }
    return size;
}

std::string checkScene(const std::string& name) {
    return findScreen(name) ? "" : "no screen is called '" + name + "'; --list-scenes names them";
}

std::string checkOrigin(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http:// or https:// address";
}

} // namespace

std::variant<Options, int> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    bool listScenes = false;

    CLI::App app(kGameTitle, "stork");
    app.set_version_flag("--version", std::string(kGameTitle) + " " + STORK_VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); }, "Frame size in pixels")
        ->type_name("WxH");
    app.add_option("--data", options.dataDirectory, "Where the game keeps its files")->type_name("DIR");
    app.add_option("--scene", options.scene, "Open this screen after launch")->type_name("NAME")->check(checkScene);
    app.add_flag("--list-scenes", listScenes, "Print the names of the screens");
    app.add_option("--config-origin", options.configOrigin, "Scheme, host and port of the configuration server")
        ->type_name("URL")
        ->check(checkOrigin);
    app.add_option("--seed", options.seed, "Fix the random numbers")->type_name("N");
    app.add_option("--time", options.startTime, "Start the clock here and advance it by ticks")
        ->type_name("SECONDS")
        ->check(CLI::Range(std::int64_t{0}, kLatestStartTime).description(""));
    app.add_flag("--drive", options.drive, "No window or sound: take commands from standard input");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        std::cerr << "stork: " << error.what() << '\n';
        return kBadUsage;
    }

    if (listScenes) {
        for (const Screen& screen : allScreens()) {
            std::cout << screen.name << '\n';
        }
        return 0;
    }
    return options;
}

} // namespace desktop

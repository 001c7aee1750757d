/*
 * Turns the command line into `Options`, or into an exit status when there is nothing left to run.
 * CLI11 fills the fields, and the functions above the parser check what it cannot: sizes, whole
 * numbers, screen names and addresses. Whatever they refuse arrives at one handler, which prints a
 * single line to standard error and returns `kBadUsage`. The list of screens is printed only once
 * the whole line has parsed.
 */
#include "launch/CommandLine.h"

#include "driver/DriverProtocol.h"
#include "screens/Screens.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <limits>
#include <sstream>
#include <utility>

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
    // Testing the shorter side against the minimum and the longer against the maximum covers both:
    // 64x8192 passes, 63x960 does not. The test for the end of the stream refuses leftovers, as in
    // "640x960p".
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (!stream || !stream.eof() || times != 'x' || shorter < kSmallest || longer > kLargest) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, not '" + text + "'");
    }
    return size;
}

template <class Whole> Whole parseWhole(const std::string& option, const std::string& text, Whole largest) {
    Whole value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow comes back as an error, and "12a" stops short of the end. `std::cmp_less`
    // catches negative numbers in a signed type and is simply false for an unsigned one.
    if (error != std::errc{} || end != text.data() + text.size() || std::cmp_less(value, 0) || value > largest) {
        throw CLI::ValidationError(option, "expected a whole number from 0 to " + std::to_string(largest) + ", not '" +
                                               text + "'");
    }
    return value;
}

/// The driver's commands, a few to a line.
std::string driverHelp() {
    constexpr std::size_t kWidth = 100;
    std::string help = "Under --drive, each line of standard input is a command, answered by a line of JSON:\n ";
    std::size_t lineStart = help.size();
    for (const std::string& command : driverCommands()) {
        // The 2 stands for the blank and the comma around each command. With 90 characters on the
        // line, the 11 of "down ID X Y" would make 103, so a new line begins.
        if (help.size() - lineStart + command.size() + 2 > kWidth) {
            help += "\n ";
            lineStart = help.size();
        }
        help += " " + command + ",";
    }
    // Replaces the comma after the last command.
    help.back() = '.';
    return help + "\ndocs/architecture.md, under \"Driving the game\", says what each does.\n";
}

std::string checkScene(const std::string& name) {
    // CLI11 takes an empty string from a check as approval and any other as the error message.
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
    app.add_option_function<std::string>(
           "--seed",
           [&](const std::string& text) {
               options.seed = parseWhole("--seed", text, std::numeric_limits<std::uint32_t>::max());
           },
           "Fix the random numbers")
        ->type_name("N");
    app.add_option_function<std::string>(
           "--time", [&](const std::string& text) { options.startTime = parseWhole("--time", text, kLatestStartTime); },
           "Start the clock here and advance it by ticks")
        ->type_name("SECONDS");
    app.add_flag("--drive", options.drive, "No window or sound: take commands from standard input");
    app.footer(driverHelp());

    try {
        // `CLI::Success`, thrown for `--help` and `--version`, derives from `CLI::ParseError`, so
        // it must be caught first or both would end as bad usage.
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

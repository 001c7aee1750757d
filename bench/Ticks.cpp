// How long a tick takes without drawing, on every screen.

#include "driver/Driver.h"
#include "scene/Director.h"
#include "screens/Screens.h"

#include <benchmark/benchmark.h>

#include <filesystem>

int main(int argc, char** argv) {
    constexpr int kTicks = 600; // Past any count-down, and short of any game's end.
    benchmark::Initialize(&argc, argv);
    const auto data = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ticks-data";
    std::filesystem::remove_all(data);
    desktop::Driver driver({.dataDirectory = data, .seed = 1}, true);

    for (const desktop::Screen& screen : desktop::allScreens()) {
        const auto tickOn = [&](benchmark::State& state) {
            driver.open(screen.name);
            // A touch beside everything starts the games that wait for one.
            driver.runtime().touchDown(0, {1, engine::windowSize().height / 2});
            driver.runtime().touchCancel(0);
            while (state.KeepRunning()) {
                driver.step(1);
            }
        };
        benchmark::RegisterBenchmark(screen.name.c_str(), tickOn)->Iterations(kTicks)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}

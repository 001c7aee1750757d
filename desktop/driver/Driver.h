#pragma once

#include "app/Runtime.h"
#include "base/Log.h"
#include "launch/Options.h"
#include "scene/Node.h"

namespace desktop {

/// Plays the real game without a window, through the same input path as a finger and with the real renderer.
/// `--drive` speaks to it through DriverProtocol.h; the playthrough tests hold one directly.
class Driver {
  public:
    struct Timings {
        std::vector<double> milliseconds;
        int mostDrawCalls = 0;
        /// Of the last frame drawn, in windows: the pixels filled with and without blending.
        double blendedWindows = 0;
        double opaqueWindows = 0;
        /// Those that were held while their pictures were decoded (see `Runtime::drawUnlessLoading`). After the first,
        /// each frame takes at least a tick, as on a display.
        int held = 0;
    };

    /// Launches the game. A quiet driver keeps the log off standard error.
    explicit Driver(Options options, bool quiet = false);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Touches, keys, tilt and the lifecycle go straight to the runtime.
    engine::Runtime& runtime() { return *runtime_; }

    /// No tick passes once the game has ended itself.
    void step(int ticks);
    /// Throws when there is no such screen.
    void open(const std::string& screen);
    /// In drawing order. The pointers are good until the next tick or event.
    std::vector<engine::Node*> visibleNodes() const;

    /// These two throw when nothing can be drawn or written. A shot is always whole; a timed frame may be held.
    void shot(const std::string& path);
    Timings draw(int ticks);

  private:
    std::unique_ptr<engine::Runtime> runtime_;
};

/// The name of the node's class, without its namespace.
std::string classNameOf(const engine::Node& node);

} // namespace desktop

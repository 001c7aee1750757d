#pragma once

#include <functional>

namespace engine {

/// Runs `work` on a worker thread, one piece after another in the order of asking: for what would hold up a tick,
/// such as reading a large document. Work hands its results back with `runOnMainThread`.
///
/// At shutdown, before anything that work may use is gone, the piece that is running is waited for and the rest
/// are dropped; from then on until the runtime starts again, work is dropped as it is asked for. Safe from any
/// thread, the worker's own included.
void runInBackground(std::function<void()> work);

/// For the runtime, on the main thread: `start` as it starts, before anything can ask for work, and `stop` as it
/// shuts down, before the services that work may use are gone.
namespace background {
void start();
void stop();
} // namespace background

} // namespace engine

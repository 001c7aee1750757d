#pragma once

#include <functional>

namespace engine {

/// Runs `work` on a worker thread, one piece after another in the order of asking: for what would hold up a tick,
/// such as reading a large document. Work hands its results back with `runOnMainThread`.
///
/// At shutdown, before anything that work may use is gone, the piece that is running is waited for and the rest
/// are dropped. Safe from any thread.
void runInBackground(std::function<void()> work);

/// For the runtime.
namespace background {
void stop();
} // namespace background

} // namespace engine

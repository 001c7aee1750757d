#pragma once

#include <functional>

namespace engine {

/// The one way in for other threads: `work` runs once, at the start of the next tick, in the order of asking.
void runOnMainThread(std::function<void()> work);

/// For the runtime.
namespace main_thread {
void runQueued();
void discardQueued();
} // namespace main_thread

} // namespace engine

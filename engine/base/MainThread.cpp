/*
 * Collects work from any thread in a locked queue, which is then run or dropped as a whole batch.
 */
#include "base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

void runOnMainThread(std::function<void()> work) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(work));
}

void main_thread::runQueued() {
    // The lock is free again by now, so work may queue more, which waits for the next call.
    for (const auto& work : takeQueue()) {
        work();
    }
}

void main_thread::discardQueued() { takeQueue(); }

} // namespace engine

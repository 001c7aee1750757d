/*
 * A locked stack of clean-up work: runShutdownWork pops the latest entry and runs it, until none
 * is left.
 */
#include "base/Singleton.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex workMutex;
std::vector<std::function<void()>> shutdownWork;

std::function<void()> takeLatest() {
    const std::scoped_lock lock(workMutex);
    if (shutdownWork.empty()) {
        return nullptr;
    }
    auto work = std::move(shutdownWork.back());
    shutdownWork.pop_back();
    return work;
}

} // namespace

void atShutdown(std::function<void()> work) {
    const std::scoped_lock lock(workMutex);
    shutdownWork.push_back(std::move(work));
}

void runShutdownWork() {
    while (const auto work = takeLatest()) {
        // Runs with workMutex free, so the work may itself call atShutdown; what it adds runs
        // next.
        work();
    }
}

} // namespace engine

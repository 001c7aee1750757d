#include "base/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

using namespace engine;

namespace {

/// Asks for a piece of work, and answers whether it was dropped at once: neither run nor kept to run later.
bool isDropped() {
    const auto token = std::make_shared<int>();
    const auto ran = std::make_shared<std::atomic<bool>>(false);
    runInBackground([token, ran] { *ran = true; });
    const bool released = token.use_count() == 1; // First: a piece that is kept holds it until it has run.
    return released && !*ran;
}

void awaitWork() {
    std::promise<void> ran;
    runInBackground([&ran] { ran.set_value(); });
    ran.get_future().wait();
}

TEST(Background, WorkAskedForAfterAStopIsDroppedUntilTheNextStart) {
    background::start();
    awaitWork();
    background::stop();
    EXPECT_TRUE(isDropped()) << "after the stop";
    EXPECT_TRUE(isDropped()) << "still, later in the shutdown";

    background::start();
    awaitWork();
    background::stop();
}

} // namespace

/*
 * Feeds the pacer made-up frame times, so the result does not depend on the machine's speed.
 */
#include "window/FramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, GivesSixtyTicksASecondOnAnyDisplayAndBoundsCatchingUp) {
    using namespace std::chrono;
    const desktop::FramePacer::Clock::time_point start{hours(1)};
    for (const int hertz : {30, 60, 144}) {
        desktop::FramePacer pacer(start);
        int ticks = 0;
        for (int frame = 0; frame <= 10 * hertz; ++frame) {
            ticks += pacer.ticksDue(start + nanoseconds(seconds(frame)) / hertz);
        }
        // Ten seconds give 600 ticks, and the frame at the very start gives one more.
        EXPECT_EQ(ticks, 601) << hertz;
        EXPECT_EQ(pacer.ticksDue(start + minutes(1)), desktop::FramePacer::kMostTicksPerFrame);
    }
}

} // namespace

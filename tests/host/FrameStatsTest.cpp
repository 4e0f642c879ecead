// The frame-time figures: median, 99th percentile and longest frame of what was counted.
#include <gtest/gtest.h>

#include "host/FrameStats.h"

namespace {

TEST(FrameStats, MedianPercentileAndLongestOfTheCountedFrames) {
    const struct {
        int fast;                 // frames of 1 ms
        int slow;                 // then frames of 10 ms
        double median, p99, max;  // milliseconds
    } cases[] = {
        {1, 0, 1, 1, 1},
        {99, 1, 1, 1, 10},  // one slow frame in a hundred is the 100th percentile, not the 99th
        {98, 2, 1, 10, 10},
        {40, 60, 10, 10, 10},
    };
    for (const auto& c : cases) {
        host::FrameStats s;
        for (int i = 0; i < c.fast; ++i) s.add(0.001);
        for (int i = 0; i < c.slow; ++i) s.add(0.010);
        const host::FrameStats::Summary sum = s.summary();
        EXPECT_EQ(sum.frames, c.fast + c.slow);
        // Bucketed: within 1 %, never below the true figure.
        EXPECT_GE(sum.medianMs, c.median * 0.9999) << c.fast << "+" << c.slow;
        EXPECT_LE(sum.medianMs, c.median * 1.01) << c.fast << "+" << c.slow;
        EXPECT_GE(sum.p99Ms, c.p99 * 0.9999) << c.fast << "+" << c.slow;
        EXPECT_LE(sum.p99Ms, c.p99 * 1.01) << c.fast << "+" << c.slow;
        EXPECT_DOUBLE_EQ(sum.maxMs, c.max);
    }
}

TEST(FrameStats, EmptyClearedAndOutOfRangeTimes) {
    host::FrameStats s;
    EXPECT_EQ(s.json()["frames"], 0);
    EXPECT_EQ(s.json()["max_ms"], 0.0);
    s.add(-1.0);    // a clock that stepped back counts as no time
    s.add(1e-9);    // below the first bucket
    s.add(1000.0);  // beyond the last: the longest is still exact
    EXPECT_EQ(s.frames(), 3);
    EXPECT_DOUBLE_EQ(s.summary().maxMs, 1e6);
    EXPECT_LE(s.summary().medianMs, 1e-4);
    s.clear();
    EXPECT_EQ(s.frames(), 0);
    EXPECT_NE(s.line().find("frames 0"), std::string::npos);
}

}  // namespace

#include "app/FrameStats.h"

#include <gtest/gtest.h>

// The first frame carries the start-up and is left out; the rest are summed up by their median,
// 99th percentile and worst, which a slow frame among many fast ones must move.
TEST(FrameStats, SummarisesTheFramesAfterTheFirst) {
    FrameStats stats;
    stats.Presented(250);  // start-up
    // 100 frames of 2 ms, 96 of 4, three of 10 and one of 40.
    for (int i = 0; i < 200; ++i) {
        stats.Presented(i == 7 ? 40.0 : i % 70 == 3 ? 10.0 : i < 103 ? 2.0 : 4.0);
    }
    EXPECT_EQ(stats.Frames(), 201);
    EXPECT_EQ(stats.SummaryJson(),
              "{\"frames\":201,\"frame_median_ms\":4.00,\"frame_p99_ms\":10.00,\"frame_worst_ms\":"
              "40.00}");
}

TEST(FrameStats, StartupCountsFromTheProcesssStart) {
    // This test program has been running for a while by now, certainly more than nothing.
    std::string line = FrameStats::StartupJson();
    ASSERT_EQ(line.rfind("{\"startup_ms\":", 0), 0u) << line;
    EXPECT_GT(std::stod(line.substr(14)), 0.0);
}

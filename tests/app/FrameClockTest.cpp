/*
 * Checks how many 1/60 second steps FrameClock::Advance returns for each frame time it is given.
 */
#include <gtest/gtest.h>

#include "app/FrameClock.h"

TEST(FrameClock, RunsWholeStepsAndCarriesTheRest) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(1.0 / 120), 0);
    EXPECT_EQ(clock.Advance(1.0 / 120), 1);
    // Two and a half steps' worth gives 2; the half carried over completes a step with the next
    // half.
    EXPECT_EQ(clock.Advance(1.0 / 60 * 2.5), 2);
    EXPECT_EQ(clock.Advance(1.0 / 60 * 0.5), 1);
}

TEST(FrameClock, LongFramesAreClampedAndCapped) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(3.0), FrameClock::kMaxStepsPerFrame);
    // The stall is not paid back later.
    EXPECT_LE(clock.Advance(1.0 / 60), 2);
    EXPECT_EQ(clock.Advance(-1.0), 0);
}

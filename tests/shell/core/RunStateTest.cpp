#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "shell/core/RunState.h"

// Two runs in one process keep apart, and a run's values outlive its scenes.
TEST(RunState, EachEngineHasItsOwnAndKeepsItAcrossScenes) {
    EngineFixture one, two;
    RunState::Of(one.engine).colourRun = {3, 2};
    EXPECT_EQ(RunState::Of(two.engine).colourRun.lastColour, 0);
    EXPECT_EQ(RunState::Of(two.engine).colourRun.sameColourCount, 0);
    one.engine.LoadSceneNow(0);
    EXPECT_EQ(RunState::Of(one.engine).colourRun.lastColour, 3);
    EXPECT_EQ(RunState::Of(one.engine).colourRun.sameColourCount, 2);
}

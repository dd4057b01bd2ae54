/*
 * Checks when a scheduled task runs: after its delay in game time, once, and not after its owner
 * is gone or inactive. Time moves through engine steps of 1/60 s, so nothing runs between them.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "shell/core/Timer.h"

TEST(Timer, ZeroDelayRunsOnTheNextStepNotInsideTheCall) {
    EngineFixture f;
    auto& owner = f.scene().CreateObject("o").AddComponent<Component>();
    int runs = 0;
    Timer::Schedule(owner, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    f.engine.Step();
    EXPECT_EQ(runs, 1);
    f.engine.Steps(5);
    EXPECT_EQ(runs, 1);
}

TEST(Timer, DelayIsGameTime) {
    EngineFixture f;
    auto& owner = f.scene().CreateObject("o").AddComponent<Component>();
    bool ran = false;
    Timer::Schedule(owner, 0.5f, [&] { ran = true; });
    // Half a second is 30 steps, so the task is still waiting after 29.
    f.engine.Steps(29);
    EXPECT_FALSE(ran);
    f.engine.Step();
    EXPECT_TRUE(ran);
}

TEST(Timer, TasksDieWithTheirOwner) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (Case c : {Case{"destroyed", true}, Case{"deactivated", false}}) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        Object& o = f.scene().CreateObject("o");
        auto& owner = o.AddComponent<Component>();
        int runs = 0;
        Timer::Schedule(owner, 0.2f, [&] { ++runs; });
        Timer::Schedule(owner, 0.3f, [&] { ++runs; });
        if (c.destroy) {
            f.scene().Destroy(o);
        } else {
            o.SetActive(false);
        }
        // One second passes both delays, so a task that outlived its owner would have been counted
        // by now.
        f.engine.Steps(60);
        EXPECT_EQ(runs, 0);
    }
}

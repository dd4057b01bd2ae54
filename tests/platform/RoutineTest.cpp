/*
 * Runs coroutines owned by a component and checks the frame in which each one goes on, and that
 * they end with their owner. The waiting component notes the engine's frame number after each
 * wait, and the tests compare it with the frame read before stepping. Seconds become whole steps
 * at 60 a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/EngineFixture.h"

namespace {
struct Waiter : Component {
    std::vector<int64_t> resumedAt;
    Routine WaitThenMark(float seconds) {
        co_await Wait(seconds);
        resumedAt.push_back(engine().frame());
    }
    // The coroutine keeps a reference to the flag, not a copy, so the caller's variable must
    // outlive the wait.
    Routine UntilThenMark(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        resumedAt.push_back(engine().frame());
    }
    Routine TwoFrames() {
        co_await NextFrame();
        resumedAt.push_back(engine().frame());
        co_await NextFrame();
        resumedAt.push_back(engine().frame());
    }
};
}  // namespace

TEST(Routine, WaitResumesAfterTheGivenGameTime) {
    EngineFixture f;
    auto& w = f.scene().CreateObject("w").AddComponent<Waiter>();
    int64_t start = f.engine.frame();
    w.StartRoutine(w.WaitThenMark(1.0f));
    // One second is 60 steps, so after 59 the routine must still wait.
    f.engine.Steps(59);
    EXPECT_TRUE(w.resumedAt.empty());
    f.engine.Step();
    ASSERT_EQ(w.resumedAt.size(), 1u);
    EXPECT_EQ(w.resumedAt[0], start + 60);
}

TEST(GameTime, StepsForRoundsUpAndSaturates) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // 1.01 s is 60.6 steps and rounds up to 61, while exactly 1/60 s stays 1. Zero, negative and
    // NaN give the least, 1. 3.5e7 s still fits an int; 1e9 s would be 6e10 steps and is held at
    // the largest int.
    const struct {
        float seconds;
        int steps;
    } cases[] = {
        {0, 1},
        {-5, 1},
        {std::nanf(""), 1},
        {1.0f / 60, 1},
        {1, 60},
        {1.01f, 61},
        {3.5e7f, 2100000000},
        {1e9f, kMost},
        {1e30f, kMost},
        {std::numeric_limits<float>::infinity(), kMost},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameTime::StepsFor(c.seconds), c.steps) << c.seconds << " s";
    }
}

TEST(Routine, NextFrameResumesOnEachFollowingStep) {
    EngineFixture f;
    auto& w = f.scene().CreateObject("w").AddComponent<Waiter>();
    int64_t start = f.engine.frame();
    w.StartRoutine(w.TwoFrames());
    // Two steps finish the routine; after the third it must have added nothing and be gone from
    // the count.
    f.engine.Steps(3);
    EXPECT_EQ(w.resumedAt, (std::vector<int64_t>{start + 1, start + 2}));
    EXPECT_EQ(f.engine.routines().Count(), 0u);
}

TEST(Routine, DiesWithItsOwner) {
    struct Case {
        const char* name;
        bool deactivate;
    };
    for (Case c : {Case{"destroyed", false}, Case{"deactivated", true}}) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        Object& o = f.scene().CreateObject("w");
        auto& w = o.AddComponent<Waiter>();
        w.StartRoutine(w.WaitThenMark(0.1f));
        if (c.deactivate) {
            o.SetActive(false);
            f.engine.Step();
            // Coming back does not revive the routine.
            o.SetActive(true);
        } else {
            f.scene().Destroy(o);
        }
        // The wait of 0.1 s is 6 steps, so 20 would show a routine that had lived on.
        f.engine.Steps(20);
        // After Destroy the reference w may no longer be valid, so only the deactivated case reads
        // it.
        if (c.deactivate) {
            EXPECT_TRUE(w.resumedAt.empty());
        }
        EXPECT_EQ(f.engine.routines().Count(), 0u);
    }
}

TEST(Routine, WaitUntilGoesOnInTheFirstStepWhereItsConditionHolds) {
    EngineFixture f;
    auto& w = f.scene().CreateObject("w").AddComponent<Waiter>();
    bool open = true;  // already true: still waits for the next step
    w.StartRoutine(w.UntilThenMark(open));
    EXPECT_TRUE(w.resumedAt.empty());
    // Closed again before any step has run: the routine must go by the value during a step, not
    // the one at its start.
    open = false;
    f.engine.Steps(30);
    EXPECT_TRUE(w.resumedAt.empty());
    open = true;
    int64_t opened = f.engine.frame();
    f.engine.Step();
    ASSERT_EQ(w.resumedAt.size(), 1u);
    EXPECT_EQ(w.resumedAt[0], opened + 1);
}

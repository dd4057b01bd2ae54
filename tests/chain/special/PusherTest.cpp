/*
 * Checks what happens when a pusher reaches the chain ahead and gives way to the head behind it,
 * and how fast a pusher's shove animation runs. The head gets extra speed and a mark until it
 * gains a leader, and the play state allows only one such replacement at a time.
 */
#include <gtest/gtest.h>

#include "chain/balls/Pusher.h"
#include "chain/special/AnimationClock.h"
#include "chain/special/SpecialFixture.h"

using namespace kinds;

namespace {

constexpr float kCruising = 0.5f;

}  // namespace

TEST(PusherReplacement, TheHeadBehindSpeedsUpIntoThePushersPlaceAndSlowsWhenItJoins) {
    SpecialFixture f;
    auto front = f.Lay({R, G, P}, 7);
    auto rear = f.Lay({B, Y}, 5, kCruising);
    Ball* pusher = front[2];
    ASSERT_TRUE(f.RunUntil([&] { return pusher->status != Ball::Status::Moving; }, 3));
    EXPECT_FLOAT_EQ(rear[0]->speed, kCruising + Ball::REPLACE_SPEED);
    EXPECT_TRUE(rear[0]->replacingPusher);
    EXPECT_TRUE(f.play().IsReplacingPusher());
    EXPECT_TRUE(f.scores.empty()) << "a replaced pusher gives no points";

    // Having a leader means the head has joined the front part, which is what ends the
    // replacement.
    ASSERT_TRUE(f.RunUntil([&] { return rear[0]->leader() != nullptr; }, 3));
    EXPECT_FALSE(f.play().IsReplacingPusher());
    // The front part, laid without a speed of its own, must come out of the join at cruising
    // speed.
    EXPECT_FLOAT_EQ(front[0]->speed, kCruising);
    f.Steps(1);
    f.ExpectOneSegment();
}

TEST(PusherReplacement, OnlyAHeadSpeedsUpAndOnlyOneAtATime) {
    struct Case {
        const char* what;
        bool anotherRunning;
        int ball;  // of the rear part
        bool speedsUp;
    };
    const Case cases[] = {
        {"the head", false, 0, true},
        {"while another replacement runs", true, 0, false},
        {"a ball with a leader", false, 1, false},
    };
    for (const Case& c : cases) {
        SpecialFixture f;
        auto front = f.Lay({R, P}, 8);
        auto rear = f.Lay({B, Y}, 5, kCruising);
        // Only sets the flag in the play state; no second pair of chains is needed.
        if (c.anotherRunning) f.play().BeginReplacingPusher();
        Ball& b = *rear[static_cast<size_t>(c.ball)];
        const float before = b.speed;
        // Called directly, so the chains need not meet. The pusher goes in each case, even when
        // the ball gets no extra speed.
        b.BeginReplacingPusher(*front[1]);
        EXPECT_EQ(front[1]->status, Ball::Status::Destroyed) << c.what;
        EXPECT_FLOAT_EQ(b.speed, c.speedsUp ? before + Ball::REPLACE_SPEED : before) << c.what;
        EXPECT_EQ(b.replacingPusher, c.speedsUp) << c.what;
    }
}

TEST(PusherLook, ShovesAtThePaceItMovesAndStopsWhenHeld) {
    SpecialFixture f;
    auto chain = f.Lay({R, P}, 5, kCruising);
    auto* pusher = dynamic_cast<Pusher*>(chain[1]);
    ASSERT_NE(pusher, nullptr);
    f.Steps(1);
    const AnimationClock* clock = pusher->shoveClock.Get();
    ASSERT_NE(clock, nullptr);
    EXPECT_FLOAT_EQ(clock->speed, 1.0f);
    chain[0]->SetSpeedAtOnce(2 * kCruising);
    f.Steps(2);
    // The clock runs at the chain's speed over cruising speed: 0.5 gives 1.0 and 1.0 gives 2.0.
    EXPECT_FLOAT_EQ(clock->speed, 2.0f);
    // A pause holds only heads at cruising speed, so the doubled speed must be undone first.
    chain[0]->SetSpeedAtOnce(kCruising);
    Chain::Pause(f.engine().scene());
    f.Steps(2);
    const float held = clock->time;
    f.Steps(10);
    EXPECT_FLOAT_EQ(clock->time, held);
}

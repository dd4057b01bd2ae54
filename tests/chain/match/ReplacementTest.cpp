#include <gtest/gtest.h>

#include "chain/match/MatchFixture.h"

using namespace kinds;

namespace {

// The rear part's head closing the gap a pusher left, REPLACE_SPEED faster than the chain.
void StartReplacing(Ball& head, float chainSpeed) {
    head.SetSpeedAtOnce(chainSpeed + Ball::REPLACE_SPEED);
    head.replacingPusher = true;
    LevelScope::In(head.scene())->play.BeginReplacingPusher();
}

}  // namespace

TEST(Replacement, AShotThatBecomesTheHeadTakesTheReplacementOverAndEndsItWhenItExplodes) {
    MatchFixture f;
    f.Lay({Y, B}, 7.5f);
    auto rear = f.Lay({R, R, G, P}, 3);
    StartReplacing(*rear[0], 0.1f);
    // Ahead of the fast head, so that it is still ahead when the slow shot touches it.
    Ball* shot = f.Shoot(Y, *rear[0], {0.45f, 0.56f, 0});
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Joining; }, 1));
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Moving; }, 1));
    EXPECT_TRUE(shot->IsHead());
    EXPECT_TRUE(shot->replacingPusher) << "the head carries the replacement";
    EXPECT_FALSE(rear[0]->replacingPusher);
    // On reaching the part in front the replacement ends and the extra speed goes.
    ASSERT_TRUE(f.Settle());
    EXPECT_NEAR(shot->speed, 0.1f, 1e-4f);
}

TEST(Replacement, AReplacingHeadInAnExplodingGroupEndsTheReplacement) {
    MatchFixture f;
    f.Lay({Y, B}, 7.5f);
    auto rear = f.Lay({R, R, G, P}, 3);
    StartReplacing(*rear[0], 0.1f);
    f.Shoot(R, *rear[0], {0.45f, 0.56f, 0});
    ASSERT_TRUE(f.RunUntil([&] { return !f.groups.empty(); }, 1));
    EXPECT_TRUE(f.play().IsCalm());
    // The part behind the group takes its speed, less the replacement's extra.
    EXPECT_NEAR(rear[2]->speed, 0.1f, 1e-4f);
}

TEST(Replacement, StoppingOrReversingAPartEndsTheReplacementItsHeadCarries) {
    for (bool reverse : {false, true}) {
        MatchFixture f;
        auto part = f.Lay({R, G, B}, 5);
        // A replacing head that was pushed hands the replacement's end to the head in front.
        part[0]->pendingEndReplacingPusher = true;
        f.play().BeginReplacingPusher();
        if (reverse) {
            f.path().RollBack(*part[2]);
        } else {
            f.path().Stop(*part[2]);
        }
        EXPECT_TRUE(f.play().IsCalm()) << (reverse ? "reversed" : "stopped");
        EXPECT_FALSE(part[0]->pendingEndReplacingPusher);
    }
}

TEST(Replacement, AShotBetweenTheReplacingPartAndThePartInFrontEndsTheReplacement) {
    MatchFixture f;
    auto front = f.Lay({Y, B}, 5.5f);
    auto rear = f.Lay({R, G, P}, 4.1f);
    front[0]->SetSpeedAtOnce(0.1f);
    StartReplacing(*rear[0], 0.1f);
    // Behind the tail of the part in front; the fast rear part reaches the shot while it
    // slides in, and the gap can never open in front of a part that fast.
    Ball* shot = f.Shoot(G, *front[1], {-0.15f, 0.56f, 0});
    ASSERT_TRUE(f.RunUntil([&] { return shot->joinRear.Get() == rear[0]; }, 1));
    EXPECT_EQ(shot->joinFront.Get(), front[1]);
    // The part in front is pushed on from the faster rear part's speed, so the gap opens.
    EXPECT_FLOAT_EQ(front[0]->speed, rear[0]->speed + Ball::PUSH_SPEED);
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Moving; }, 2));
    EXPECT_FALSE(f.play().IsReplacingPusher());
    EXPECT_FALSE(rear[0]->replacingPusher);
    f.Steps(1);
    for (Ball* b : f.Balls())
        EXPECT_NEAR(b->speed, 0.1f, 1e-4f);
    f.ExpectOneSegment();
    EXPECT_TRUE(f.play().IsCalm());
}

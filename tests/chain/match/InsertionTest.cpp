#include <gtest/gtest.h>

#include "chain/match/MatchFixture.h"

using namespace kinds;

namespace {

// Where a shot coming down onto the path touches a ball: a little ahead or behind its centre.
const Vec3 kAhead{0.15f, 0.56f, 0};
const Vec3 kBehind{-0.15f, 0.56f, 0};
// Already touching, behind the centre: for a target that moves away from a slow shot.
const Vec3 kTouchingBehind{-0.25f, 0.30f, 0};

}  // namespace

TEST(Insertion, ShotTakesTheSlotInFrontOfOrBehindTheTouchedBall) {
    struct Case {
        const char* what;
        Vec3 at;
        Vec3 direction;
        std::vector<BallKind> after;
    };
    const Case cases[] = {
        {"touching ahead", kAhead, {0, -1, 0}, {R, G, R, B, Y, P}},
        {"touching behind", kBehind, {0, -1, 0}, {R, G, B, R, Y, P}},
        {"touching ahead, flying back", {0.05f, 0.545f, 0}, {-1, -1, 0}, {R, G, B, R, Y, P}},
        {"touching behind, flying on", {-0.05f, 0.545f, 0}, {1, -1, 0}, {R, G, R, B, Y, P}},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        auto chain = f.Lay({R, G, B, Y, P}, 5);
        Ball* shot = f.Shoot(R, *chain[2], c.at, c.direction);
        ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Joining; }, 1)) << c.what;
        ASSERT_TRUE(f.Settle()) << c.what;
        EXPECT_EQ(f.Kinds(), c.after) << c.what;
        EXPECT_EQ(shot->status, Ball::Status::Moving) << c.what;
        EXPECT_EQ(shot->object().Parent(), &f.path().object()) << c.what;
        f.ExpectOneSegment();
        EXPECT_TRUE(f.scores.empty()) << c.what;
    }
}

TEST(Insertion, BetweenTwoBallsThePushedFrontPartEndsAtTheRearPartsSpeed) {
    MatchFixture f;
    auto chain = f.Lay({R, G, B, Y, P}, 5, 0.5f);
    Ball* head = chain[0];
    Ball* shot = f.Shoot(R, *chain[2], kAhead);
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Joining; }, 1));
    EXPECT_TRUE(head->pushedToJoin);
    EXPECT_FLOAT_EQ(head->speed, 0.5f + Ball::PUSH_SPEED);
    EXPECT_FLOAT_EQ(chain[2]->speed, 0.5f) << "the rear part keeps going as before";
    EXPECT_TRUE(f.play().IsJoining());
    ASSERT_TRUE(f.Settle());
    EXPECT_FALSE(head->pushedToJoin);
    for (Ball* b : f.Balls()) {
        EXPECT_FLOAT_EQ(b->speed, 0.5f);
        EXPECT_EQ(b->direction(), 1);
    }
    f.ExpectOneSegment();
}

TEST(Insertion, InFrontOfAHeadNothingIsPushedAndTheShotLeadsAtTheHeadsSpeed) {
    MatchFixture f;
    auto chain = f.Lay({R, G, B, P}, 5, 0.5f);
    Ball* head = chain[0];
    Ball* shot = f.Shoot(Y, *head, kAhead);
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Joining; }, 1));
    int joiningFrames = 0;
    while (shot->status == Ball::Status::Joining && joiningFrames < 60) {
        EXPECT_FALSE(head->pushedToJoin);
        EXPECT_FLOAT_EQ(head->speed, 0.5f);
        f.Steps(1);
        ++joiningFrames;
    }
    // Taken as joined once JOIN_TIME has passed.
    EXPECT_EQ(joiningFrames, 4);
    EXPECT_TRUE(f.play().IsCalm());
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, R, G, B, P}));
    EXPECT_TRUE(shot->IsHead());
    EXPECT_FLOAT_EQ(shot->speed, 0.5f);
    f.Steps(1);  // the balls behind take their places
    f.ExpectOneSegment();
}

TEST(Insertion, BehindATailTheFrontPartStopsUntilTheRearPartPushesItOn) {
    MatchFixture f;
    auto front = f.Lay({R, G, B}, 6);
    auto rear = f.Lay({Y, P}, 3);
    front[0]->SetSpeedAtOnce(0.5f);
    rear[0]->SetSpeedAtOnce(0.5f);
    Ball* shot = f.Shoot(G, *front[2], kBehind);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{R, G, B, G, Y, P}));
    EXPECT_EQ(shot->leader(), front[2]);
    EXPECT_EQ(front[0]->speed, 0) << "nothing followed the slot, so no speed was handed on";
    EXPECT_EQ(rear[0]->leader(), nullptr);
    // The rear part arrives at its own speed and takes the front part along; the joint of two
    // colours that did not match is not checked.
    ASSERT_TRUE(f.RunUntil([&] { return rear[0]->leader() == shot; }, 10));
    f.Steps(1);
    EXPECT_FLOAT_EQ(front[0]->speed, 0.5f);
    f.ExpectOneSegment();
    EXPECT_TRUE(f.groups.empty());
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(Insertion, BehindTheNewestBallAtTheEntryTheShotJoinsAndThePartGoesOnAtItsSpeed) {
    // The newest ball has hardly left the entry: half a ball behind it the path has not begun.
    // Either way the shot joins at the tail, the push ends and the part keeps its speed.
    for (float tailAlong : {0.1f, 0.4f}) {
        MatchFixture f;
        auto part = f.Lay({R, G, B}, tailAlong + 2 * Ball::DIAMETER, 0.5f);
        ASSERT_LT(MatchFixture::Along(*part[2]), tailAlong + 0.14f);
        Ball* shot = f.Shoot(Y, *part[2], kTouchingBehind);
        ASSERT_TRUE(f.Settle()) << tailAlong;
        EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{R, G, B, Y})) << tailAlong;
        EXPECT_EQ(shot->leader(), part[2]) << tailAlong;
        EXPECT_FALSE(part[0]->pushedToJoin) << tailAlong;
        EXPECT_FLOAT_EQ(part[0]->speed, 0.5f) << tailAlong;
        // Like a ball the wave adds, it waits on the entry until there is room behind.
        f.RunFor(1.5f);
        EXPECT_FLOAT_EQ(part[0]->speed, 0.5f) << tailAlong;
        f.ExpectOneSegment();
    }
}

TEST(Insertion, AJoinThatEndsAReplacementNeverLeavesAPartGoingBackwards) {
    MatchFixture f;
    auto part = f.Lay({R, G, B}, 5);
    // Once the last wave is in, no rule stops a lone part, so what the join leaves it is kept.
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 5));
    f.Steps(1);
    // A part at rest whose head was handed the end of a replacement that was pushed.
    part[0]->SetSpeedAtOnce(0);
    part[0]->pendingEndReplacingPusher = true;
    f.play().BeginReplacingPusher();
    Ball* shot = f.Shoot(Y, *part[2], kBehind);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(shot->leader(), part[2]);
    EXPECT_FALSE(f.play().IsReplacingPusher());
    EXPECT_GE(part[0]->speed, 0) << "the replacement's extra speed goes, no more";
    const float headX = part[0]->Position().x;
    f.RunFor(1);
    EXPECT_GE(part[0]->Position().x, headX) << "the head never runs back off its path";
}

TEST(Insertion, TheGapAShotSlidesIntoIsNotClosedUnderIt) {
    MatchFixture f;
    auto chain = f.Lay({Y, R, G, P}, 5, 0.5f);
    Ball* shot = f.Shoot(R, *chain[2], kAhead);
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Joining; }, 1));
    // The part in front ends in a red and the ball behind the gap is a red: a match, were the
    // sliding ball a part of its own.
    f.path().CloseGaps(false);
    EXPECT_FALSE(f.play().IsReversing());
    EXPECT_EQ(chain[1]->direction(), 1);
    EXPECT_TRUE(chain[0]->pushedToJoin);
    ASSERT_TRUE(f.Settle(1));
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, R, R, G, P}));
    f.ExpectOneSegment();
}

TEST(Insertion, AShotWhoseGapClosesInsteadJoinsAtOnceAndNothingRunsThroughIt) {
    MatchFixture f;
    auto chain = f.Lay({Y, R, G, P}, 5, 0.5f);
    Ball* shot = f.Shoot(B, *chain[2], kAhead);
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Joining; }, 1));
    // Something else sends the part in front back over the gap.
    f.path().RollBack(*chain[1]);
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Moving; }, 0.2f));
    EXPECT_TRUE(f.play().IsCalm());
    f.Steps(1);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, R, B, G, P}));
    f.ExpectOneSegment();
}

TEST(Insertion, AShotInFrontOfAPartRollingBackLeadsItBack) {
    MatchFixture f;
    auto front = f.Lay({Y, R}, 6);
    auto rear = f.Lay({R, P}, 3);
    f.path().CloseGaps(false);
    ASSERT_EQ(front[0]->direction(), -1);
    // Such a shot only arrives when something else ended its flight early; it must still take
    // the slot in front of the head, and roll back with the part.
    // Aimed where the head will be when the slow shot gets there.
    Ball* shot = f.Shoot(B, *front[0], kAhead - Vec3{Ball::REVERSE_SPEED * 4 / 60.0f, 0, 0});
    ASSERT_TRUE(f.RunUntil([&] { return shot->status == Ball::Status::Moving; }, 1));
    EXPECT_EQ(shot->leader(), nullptr);
    EXPECT_EQ(front[0]->leader(), shot);
    EXPECT_EQ(shot->direction(), -1);
    EXPECT_GT(MatchFixture::Along(*shot), MatchFixture::Along(*front[0]));
    ASSERT_TRUE(f.Settle(3));
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{B, Y, R, R, P}));
    f.ExpectOneSegment();
}

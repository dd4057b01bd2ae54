#include <gtest/gtest.h>

#include "chain/match/MatchFixture.h"

using namespace kinds;

namespace {

const Vec3 kAhead{0.15f, 0.56f, 0};

}  // namespace

TEST(Gap, MatchingSidesRollBackAfterAPauseAndTheJointExplodesAgain) {
    MatchFixture f;
    auto chain = f.Lay({Y, R, G, G, R, R, P}, 5, 0.5f);
    Ball* front = chain[0];
    f.Shoot(G, *chain[2], kAhead);
    ASSERT_TRUE(f.RunUntil([&] { return !f.groups.empty(); }, 2));
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, R, R, R, P}));
    EXPECT_TRUE(f.play().IsReversing());
    // The front part holds while the explosion is seen, then rolls back.
    int held = 0;
    while (front->direction() == 1 && held < 60) {
        EXPECT_EQ(front->speed, 0);
        f.Steps(1);
        ++held;
    }
    EXPECT_EQ(held, GameTime::StepsFor(Chain::REVERSE_DELAY));
    EXPECT_EQ(front->speed, Ball::REVERSE_SPEED);
    EXPECT_EQ(chain[1]->direction(), -1);
    // On contact the joint is checked: three reds, the second explosion of the shot.
    ASSERT_TRUE(f.RunUntil([&] { return f.groups.size() == 2; }, 3));
    EXPECT_EQ(f.scores, (std::vector<int>{156, 156}));
    ASSERT_TRUE(f.Settle());
    // A pusher behind the last gap pulls the front part back to it as well.
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, P}));
    f.ExpectOneSegment();
    EXPECT_EQ(f.groups.size(), 2u);
}

TEST(Gap, ColoursThatDoNotMatchStopTheFrontPartUntilTheRearPartCatchesUp) {
    MatchFixture f;
    auto chain = f.Lay({Y, R, G, G, B, P}, 5, 0.5f);
    Ball* front = chain[0];
    Ball* rear = chain[4];
    f.Shoot(G, *chain[2], kAhead);
    ASSERT_TRUE(f.RunUntil([&] { return !f.groups.empty(); }, 2));
    EXPECT_TRUE(f.play().IsCalm()) << "nothing rolls back";
    EXPECT_EQ(front->speed, 0);
    EXPECT_FLOAT_EQ(rear->speed, 0.5f) << "the rear part keeps the speed it was handed";
    ASSERT_TRUE(f.RunUntil([&] { return rear->leader() == chain[1]; }, 5));
    f.Steps(2);
    EXPECT_FLOAT_EQ(front->speed, 0.5f);
    EXPECT_EQ(f.groups.size(), 1u) << "the joint is not checked";
    f.ExpectOneSegment();
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(Gap, EachGapRollsBackOrStopsByWhatBordersIt) {
    enum class Then { Stops, RollsBack, LeftAlone };
    struct Case {
        const char* what;
        std::vector<BallKind> front, rear;
        bool anotherRollingBack;
        Then then;
    };
    const Case cases[] = {
        {"different colours", {Y, R}, {B, P}, false, Then::Stops},
        {"same colour", {Y, R}, {R, P}, false, Then::RollsBack},
        {"a pusher behind", {Y, R}, {P}, false, Then::RollsBack},
        {"a joker behind", {Y, R}, {J, B, P}, false, Then::RollsBack},
        {"a joker in front", {Y, J}, {B, P}, false, Then::RollsBack},
        {"a pusher in front", {Y, P}, {R, P}, false, Then::LeftAlone},
        {"another gap rolling back", {Y, R}, {R, P}, true, Then::LeftAlone},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        auto front = f.Lay(c.front, 6);
        auto rear = f.Lay(c.rear, 3.5f);
        front[0]->SetSpeedAtOnce(0.5f);
        rear[0]->SetSpeedAtOnce(0.5f);
        if (c.anotherRollingBack) f.play().BeginReversing();
        f.path().CloseGaps(false);
        const float expected[] = {0.0f, Ball::REVERSE_SPEED, 0.5f};
        EXPECT_EQ(front[0]->speed, expected[static_cast<int>(c.then)]) << c.what;
        EXPECT_EQ(front.back()->direction(), c.then == Then::RollsBack ? -1 : 1) << c.what;
        if (c.anotherRollingBack) f.play().EndReversing();
        if (c.then == Then::RollsBack) {
            EXPECT_TRUE(f.RunUntil([&] { return rear[0]->leader() == front.back(); }, 3)) << c.what;
        }
        EXPECT_TRUE(f.Settle()) << c.what;
    }
}

TEST(Gap, ALoneLastPartStopsClearOfTheEntryOnlyWhileMoreWavesAreToCome) {
    for (bool lastWaveIn : {false, true}) {
        MatchFixture f;
        auto part = f.Lay({R, G, B}, 4, 0.5f);
        f.path().allWavesEntered = lastWaveIn;
        f.path().CloseGaps(false);
        // Once nothing more will enter, nothing would ever push it on again.
        EXPECT_EQ(part[0]->speed, lastWaveIn ? 0.5f : 0.0f) << lastWaveIn;
    }
}

TEST(Gap, AStoppedLastPartRollsOnOnceTheLastWaveIsIn) {
    MatchFixture f;
    auto part = f.Lay({G, S, S, P}, 4);
    ASSERT_FALSE(f.path().allWavesEntered);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 5));
    f.Steps(1);
    EXPECT_FLOAT_EQ(part[0]->speed, f.path().cruisingSpeed);
    EXPECT_EQ(part[0]->direction(), 1);
}

TEST(Gap, AStoppedLastPartThatGrowsTowardsTheEntryRollsOnUntilTheNextWaveHasRoom) {
    LevelDefinition level = StraightLevel();
    level.waves = {ListedWave("1")};
    MatchFixture f(level);
    // Stopped a little clear of the entry, as a group exploding at its tail leaves it ...
    auto part = f.Lay({R, G, B}, 1.3f + 2 * Ball::DIAMETER);
    f.path().CloseGaps(false);
    ASSERT_EQ(part[0]->speed, 0);
    // ... and then the entering wave hangs its closing pusher behind it, too near the entry
    // for the next wave to come in and push it on.
    f.path().Spawn(false, P);
    f.Steps(2);
    EXPECT_FLOAT_EQ(part[0]->speed, f.path().cruisingSpeed);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10)) << "the path froze";
    EXPECT_EQ(f.Balls().size(), 6u);
}

TEST(Gap, ARollBackThatCanMeetNothingEndsAndTheFieldComesToRest) {
    for (bool rearGoes : {false, true}) {
        MatchFixture f;
        auto front = f.Lay({Y, R}, 3);
        auto rear = f.Lay({R, P}, 1.2f);
        f.path().CloseGaps(false);
        ASSERT_TRUE(f.play().IsReversing());
        ASSERT_EQ(front[1]->direction(), -1);
        f.Steps(2);
        // An item or special ball takes out one side while the front part is on its way.
        for (Ball* b : rearGoes ? rear : front)
            b->Remove();
        EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 3)) << rearGoes;
        if (rearGoes) {
            // It reached the entry with nothing behind it, and goes on again.
            EXPECT_EQ(front[0]->direction(), 1);
            EXPECT_FLOAT_EQ(front[0]->speed, f.path().cruisingSpeed);
        }
    }
}

TEST(Gap, APartStoppedOnItsWayBackFacesTheHoleAgainAndTheFieldComesToRest) {
    MatchFixture f;
    auto front = f.Lay({Y, R}, 4);
    auto rear = f.Lay({R, B, P}, 2);
    f.path().CloseGaps(false);
    ASSERT_TRUE(f.play().IsReversing());
    f.Steps(2);
    // The red it rolls back to is taken out, and a later pass over the gaps finds blue there.
    rear[0]->Remove();
    f.Steps(1);
    f.path().CloseGaps(false);
    ASSERT_EQ(front[0]->speed, 0);
    EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 1)) << "the roll-back never ends";
    EXPECT_EQ(front[1]->direction(), 1);
    EXPECT_TRUE(f.Settle());
}

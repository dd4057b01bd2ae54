#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chain/ChainFixture.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"

namespace {

// Path length from waypoint 0 to the ball.
float Along(const Ball& s) {
    const auto& wp = s.path().Waypoints();
    float sum = 0;
    for (int i = 0; i < s.pathIndex; ++i)
        sum += Vec3::Distance(wp[i], wp[i + 1]);
    return sum + s.path().DistanceIntoSegment(s.pathPoint());
}

struct Rolled {
    std::vector<float> heads;  // how far the head has rolled, every half second
    std::vector<BallKind> kinds;
    float slowDownEnd = 0;
};

// A wave rolls in for a few seconds, with the speed setting as given.
Rolled RollIn(bool relaxed) {
    Preferences::DeleteAll();
    PlayerSettings::SetRelaxedSpeed(relaxed);
    ChainFixture f(TestLevel({RandomWaveOf(12, 12)}, 0.6f));
    Rolled run;
    for (int i = 0; i < 12; ++i) {
        f.RunFor(0.5f);
        if (Ball* head = f.Balls().empty() ? nullptr : f.Balls().front())
            run.heads.push_back(Along(*head));
    }
    for (Ball* s : f.Balls())
        run.kinds.push_back(s->type);
    run.slowDownEnd = f.path().slowDownEnd;
    Preferences::DeleteAll();
    return run;
}

}  // namespace

TEST(RelaxedSpeed, ChainsRollAQuarterSlowerAndNothingElseChanges) {
    const Rolled normal = RollIn(false);
    const Rolled relaxed = RollIn(true);
    ASSERT_FALSE(normal.heads.empty());
    ASSERT_EQ(normal.heads.size(), relaxed.heads.size());
    // The same balls come in the same order, with the same slow-down schedule: only the
    // rolling is slower.
    EXPECT_FALSE(normal.kinds.empty());
    EXPECT_EQ(normal.slowDownEnd, relaxed.slowDownEnd);
    const size_t shared = std::min(normal.kinds.size(), relaxed.kinds.size());
    for (size_t i = 0; i < shared; ++i)
        EXPECT_EQ(normal.kinds[i], relaxed.kinds[i]) << i;
    // From the rush at the entry to cruising, every stretch is three quarters as long.
    int compared = 0;
    for (size_t i = 0; i < normal.heads.size(); ++i) {
        SCOPED_TRACE(i);
        if (normal.heads[i] <= 0) continue;  // still waiting at the entry
        ++compared;
        EXPECT_NEAR(relaxed.heads[i] / normal.heads[i], PlayerSettings::kRelaxedSpeedFactor, 0.02f);
    }
    EXPECT_GE(compared, 4);
}

// A wave rolls for ten seconds; from `from` to `until` seconds the player has relaxed speed
// on, switched in the middle of the level. What the head rolled in every quarter second.
struct Switched {
    std::vector<float> stretches;
    std::vector<float> headSpeeds;  // the speed the chain's rules see
    std::vector<BallKind> kinds;
    float cruisingSpeed = 0;
    bool rolledRelaxed = false;
};

Switched RollSwitching(int from, int until) {
    Preferences::DeleteAll();
    ChainFixture f(TestLevel({RandomWaveOf(12, 12)}, 0.6f));
    Switched run;
    float before = 0;
    for (int quarter = 0; quarter < 40; ++quarter) {
        if (quarter == from) PlayerSettings::SetRelaxedSpeed(true);
        if (quarter == until) PlayerSettings::SetRelaxedSpeed(false);
        f.RunFor(0.25f);
        Ball* head = f.Balls().empty() ? nullptr : f.Balls().front();
        const float along = head ? Along(*head) : before;
        run.stretches.push_back(along - before);
        run.headSpeeds.push_back(head ? head->speed : -1);
        before = along;
    }
    for (Ball* s : f.Balls())
        run.kinds.push_back(s->type);
    run.cruisingSpeed = f.path().cruisingSpeed;
    run.rolledRelaxed = f.path().rolledRelaxed;
    Preferences::DeleteAll();
    return run;
}

TEST(RelaxedSpeed, AChangeInPlayTakesEffectAtOnceOnTheRollingAlone) {
    const Switched normal = RollSwitching(-1, -1);
    const Switched switched = RollSwitching(20, 30);
    ASSERT_EQ(normal.stretches.size(), switched.stretches.size());
    EXPECT_FALSE(normal.rolledRelaxed);
    EXPECT_TRUE(switched.rolledRelaxed);
    // The level's speed, which the chain's rules compare the heads with, is its own throughout.
    EXPECT_FLOAT_EQ(normal.cruisingSpeed, 0.6f);
    EXPECT_FLOAT_EQ(switched.cruisingSpeed, 0.6f);
    EXPECT_EQ(normal.kinds, switched.kinds);
    EXPECT_EQ(normal.headSpeeds, switched.headSpeeds);
    int relaxedStretches = 0;
    for (size_t i = 0; i < normal.stretches.size(); ++i) {
        SCOPED_TRACE(i);
        const bool relaxed = i >= 20 && i < 30;
        if (normal.stretches[i] <= 0) {
            EXPECT_EQ(switched.stretches[i], 0.f);  // still waiting at the entry
            continue;
        }
        relaxedStretches += relaxed;
        // Within what a corner of the path takes off a step that crosses it.
        EXPECT_NEAR(switched.stretches[i] / normal.stretches[i],
                    relaxed ? PlayerSettings::kRelaxedSpeedFactor : 1.f, 0.02f);
    }
    EXPECT_EQ(relaxedStretches, 10);
}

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

TEST(RelaxedSpeed, TheLevelsOwnSpeedIsScaledOnlyWhenChosen) {
    for (bool relaxed : {false, true}) {
        Preferences::DeleteAll();
        PlayerSettings::SetRelaxedSpeed(relaxed);
        ChainFixture f(TestLevel({}, 0.8f));
        EXPECT_FLOAT_EQ(f.path().cruisingSpeed, relaxed ? 0.6f : 0.8f);
    }
    Preferences::DeleteAll();
}

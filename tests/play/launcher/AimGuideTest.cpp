/*
 * Checks the two distances that an aim line needs, to the first ball touched and to the field edge
 * when none is, and then when the guide is shown. The geometry calls are static and take plain
 * vectors, so they need no scene. Visibility depends on the stored level and setting, so that test
 * wipes the preferences before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "chain/level/PlayField.h"
#include "play/launcher/AimGuide.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"

TEST(AimGuide, TheShotStopsAtTheFirstBallItWouldTouch) {
    const Vec3 up{0, 1, 0};
    // The expected values are heights on the field, not travel. With a contact distance of 0.52, a
    // ball centred at y = 3 stops the shot at 3 - 0.52 = 2.48.
    const struct {
        const char* what;
        std::vector<Vec3> balls;
        std::optional<float> expected;
    } cases[] = {
        {"straight on: touches one diameter short", {{0, 3}}, 2.48f},
        {"the nearer of two in line", {{0, 3}, {0, 2}}, 1.48f},
        {"grazing at the side still touches", {{0.5f, 2}}, 2 - std::sqrt(0.52f * 0.52f - 0.25f)},
        {"just wide of it misses", {{0.53f, 2}}, std::nullopt},
        {"behind the launcher is never hit", {{0, -2}}, std::nullopt},
        {"nothing on the field", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = AimGuide::FirstContact({0, 0.5f}, up, c.balls, 0.52f);
        ASSERT_EQ(t.has_value(), c.expected.has_value());
        if (t) {
            // The shot starts at y = 0.5, so a stop at 2.48 is a travel of 1.98.
            EXPECT_NEAR(*t, *c.expected - 0.5f, 1e-4f);
        }
    }
}

TEST(AimGuide, AMissEndsAtTheFieldEdge) {
    EXPECT_NEAR(AimGuide::ToFieldEdge({0, 0}, {0, 1, 0}), PlayField::kHalfHeight, 1e-5f);
    EXPECT_NEAR(AimGuide::ToFieldEdge({1, 0}, {-1, 0, 0}), PlayField::kHalfWidth + 1, 1e-5f);
    // A zero direction must still give a usable length; NaN would fail this comparison too.
    EXPECT_GE(AimGuide::ToFieldEdge({0, 0}, {0, 0, 0}), 0.f);
}

TEST(AimGuide, OnByDefaultForTheFirstChapterAndFollowsTheSetting) {
    Preferences::DeleteAll();
    const struct {
        int level;
        bool shown;
    } defaults[] = {{1, true},
                    {PlayerSettings::kFirstChapterLevels, true},
                    {PlayerSettings::kFirstChapterLevels + 1, false}};
    for (const auto& c : defaults) {
        Progress::SetCurrentLevel(c.level);
        EXPECT_EQ(AimGuide().Shown(), c.shown) << c.level;
    }
    Progress::SetCurrentLevel(1);
    AimGuide guide;
    EXPECT_TRUE(guide.Shown());
    // The same guide object is asked again, so Shown must read the setting on each call and not
    // keep the answer from construction.
    PlayerSettings::SetAimGuide(false);  // switched off from the pause dialog's settings
    EXPECT_FALSE(guide.Shown());
    Progress::SetCurrentLevel(20);
    PlayerSettings::SetAimGuide(true);
    EXPECT_TRUE(AimGuide().Shown());
    Preferences::DeleteAll();
}

/*
 * Checks that the picture shown for a colour ball follows the high-contrast setting at once, both
 * ways, while other pictures stay as they are.
 */
#include <gtest/gtest.h>

#include "chain/balls/HighContrastBalls.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"

TEST(HighContrastBalls, ColourBallsSwapToTheirTwinsOnlyWhileChosen) {
    // Stored settings outlive a single test, so they are wiped here and again at the end.
    Preferences::DeleteAll();
    const TextureId blue = TextureId::Named("ball_3");
    const TextureId bomb = TextureId::Named("ball_bomb");
    PlayerSettings::SetHighContrastBalls(false);
    EXPECT_EQ(HighContrastBalls::Shown(blue), blue);
    PlayerSettings::SetHighContrastBalls(true);  // at once, mid-level
    EXPECT_EQ(HighContrastBalls::Shown(blue), TextureId::Named("ball_hc_3"));
    // Special balls have their own shapes and keep them.
    EXPECT_EQ(HighContrastBalls::Shown(bomb), bomb);
    // This name also ends in 3 but must not be swapped.
    EXPECT_EQ(HighContrastBalls::Shown(TextureId::Named("ball_color_3")),
              TextureId::Named("ball_color_3"));
    PlayerSettings::SetHighContrastBalls(false);
    EXPECT_EQ(HighContrastBalls::Shown(blue), blue);
    Preferences::DeleteAll();
}

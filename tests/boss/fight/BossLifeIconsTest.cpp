/*
 * Checks which picture BossLifeIcons picks for a number of lives, and when it leaves the shown one
 * alone.
 */
#include <gtest/gtest.h>

#include "boss/fight/BossLifeIcons.h"

TEST(BossLifeIcons, ShowsAPicturePerLifeCountAndKeepsItForFiveAndTen) {
    BossLifeIcons icons;
    for (int i = 0; i < 6; ++i)
        icons.pictures.push_back(TextureId::Named("life_" + std::to_string(i)));
    // From 6 to 9 lives the picture is half the count, rounded down: 9 gives 4 and 7 gives 3.
    const struct {
        int lives;
        int picture;  // -1: the one shown before
    } cases[] = {{12, 5}, {11, 5}, {9, 4},  {8, 4},   {7, 3},  {6, 3},
                 {4, 4},  {0, 0},  {5, -1}, {10, -1}, {-1, -1}};
    for (const auto& c : cases) {
        // Reset for each case, so a kept picture cannot be one left by the case before.
        icons.image = TextureId::Named("before");
        icons.ShowLives(c.lives);
        TextureId want = c.picture < 0 ? TextureId::Named("before")
                                       : icons.pictures[static_cast<size_t>(c.picture)];
        EXPECT_EQ(icons.image, want) << c.lives << " lives";
    }
}

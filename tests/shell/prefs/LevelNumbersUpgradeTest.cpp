/*
 * Checks the move of saved records from the old level numbers to the new ones, first as pure
 * number mappings and then on a whole store. The store tests fill records through Progress,
 * PlayerRecords and Rubies, call Apply, and read them back under the mapped numbers. Apply is
 * called twice in both, because it must act at most once on a save.
 */
#include "shell/prefs/LevelNumbersUpgrade.h"

#include <gtest/gtest.h>

#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/PrefsFixture.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rubies.h"

namespace {

using LevelNumbersUpgradeTest = PrefsTest;

TEST(LevelNumbers, OldNumbersMoveToTheirPlaceInTheChapters) {
    // Levels 10 to 16 make room by moving up one, since old 17 now takes place 10. Numbers outside
    // the old campaign, here 0 and 24, come back unchanged.
    const std::pair<int, int> cases[] = {{1, 1},   {9, 9},   {10, 11}, {16, 17}, {17, 10},
                                         {18, 20}, {20, 40}, {23, 70}, {24, 24}, {0, 0}};
    for (auto [from, to] : cases)
        EXPECT_EQ(LevelNumbersUpgrade::NewNumber(from), to) << from;
    // The unlocked level is a frontier, not a record, so it does not follow its level: 17 maps to
    // 18 here but to 10 above.
    const std::pair<int, int> unlocked[] = {{1, 1},   {9, 9},   {10, 11}, {16, 17},
                                            {17, 18}, {23, 18}, {24, 18}};
    for (auto [from, to] : unlocked)
        EXPECT_EQ(LevelNumbersUpgrade::NewUnlocked(from), to) << from;
}

// A player who had won levels 1-17 of the old campaign, the golem (old 17) with 3 stars.
TEST_F(LevelNumbersUpgradeTest, AnOldSaveKeepsEveryStarScoreAndRubyUnderTheNewNumbers) {
    for (int level = 1; level <= 17; ++level) {
        Progress::SetNumStar(level, level % 3 + 1);
        Progress::SetBestScore(level, 1000 * level);
    }
    PlayerRecords::ShowTip(17);
    Progress::SetUnlockLevel(18);
    Progress::SetCurrentLevel(17);
    Rubies::SetBalance(123);

    LevelNumbersUpgrade::Apply();

    for (int old = 1; old <= 17; ++old) {
        const int now = LevelNumbersUpgrade::NewNumber(old);
        SCOPED_TRACE(old);
        EXPECT_EQ(Progress::GetNumStar(now, -1), old % 3 + 1);
        EXPECT_EQ(Progress::GetBestScore(now), 1000 * old);
    }
    EXPECT_FALSE(Progress::HasWon(18)) << "the first new level is not won";
    EXPECT_TRUE(PlayerRecords::IsTipShown(10));
    EXPECT_FALSE(PlayerRecords::IsTipShown(17));
    EXPECT_EQ(Progress::GetUnlockLevel(), 18);
    EXPECT_EQ(Progress::GetCurrentLevel(), 10);
    EXPECT_EQ(Rubies::GetBalance(), 123);
    EXPECT_EQ(store.saves, 1) << "the upgrade reaches the disk at once";

    // A second start does not move the records again.
    LevelNumbersUpgrade::Apply();
    // Old 17 had 3 stars and old 10 had 2. Moving twice would carry the 3 stars on from 10 to 11.
    EXPECT_EQ(Progress::GetNumStar(10, -1), 17 % 3 + 1);
    EXPECT_EQ(Progress::GetNumStar(11, -1), 10 % 3 + 1);
}

// A save begun with today's numbers is never shifted, however far it gets.
TEST_F(LevelNumbersUpgradeTest, ANewSaveIsMarkedAtItsFirstStartAndNeverMoved) {
    LevelNumbersUpgrade::Apply();
    // If this save were taken for an old one, the win would move from 10 to 11.
    Progress::SetNumStar(10, 3);
    Progress::SetUnlockLevel(12);
    LevelNumbersUpgrade::Apply();
    EXPECT_EQ(Progress::GetNumStar(10, -1), 3);
    EXPECT_EQ(Progress::GetUnlockLevel(), 12);
    EXPECT_FALSE(Progress::HasWon(11));
}

}  // namespace

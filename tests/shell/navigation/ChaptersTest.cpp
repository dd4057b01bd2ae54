/*
 * Checks how level numbers, counted from 1, map to chapters of ten, and how each chapter finds its
 * look. Chapter numbers may go past the number of looks, which then repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/navigation/Chapters.h"

TEST(Chapters, TenLevelsMakeAChapterAndTheTenthIsItsBoss) {
    struct Case {
        int level, chapter;
        bool boss;
    };
    for (Case c : {Case{1, 1, false}, Case{9, 1, false}, Case{10, 1, true}, Case{11, 2, false},
                   Case{20, 2, true}, Case{35, 4, false}, Case{69, 7, false}, Case{70, 7, true},
                   Case{71, 8, false}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Chapters::Of(c.level), c.chapter);
        EXPECT_EQ(Chapters::IsBossLevel(c.level), c.boss);
        // These two bounds place the level inside its chapter: level 35 is in chapter 4, which
        // starts at 31 and ends before 41.
        EXPECT_LE(Chapters::FirstLevel(c.chapter), c.level);
        EXPECT_GT(Chapters::FirstLevel(c.chapter) + Chapters::kLevelsPerChapter, c.level);
    }
    EXPECT_EQ(Chapters::Count(70), 7);
    EXPECT_EQ(Chapters::Count(23), 3) << "a short last chapter counts";
    EXPECT_EQ(Chapters::Count(0), 0);
}

// A set drops repeated values, so a size equal to the number of looks proves that no two chapters
// share one.
TEST(Chapters, SevenChaptersEachLookAndSoundTheirOwn) {
    std::set<int> backgrounds;
    std::set<Music::Track> tracks;
    std::set<std::string> titles;
    for (int c = 1; c <= Chapters::kLooks; ++c) {
        const Chapter& chapter = Chapters::Get(c);
        SCOPED_TRACE(chapter.title);
        backgrounds.insert(chapter.background);
        tracks.insert(chapter.music);
        titles.insert(chapter.title);
        EXPECT_GE(chapter.background, 0);
        EXPECT_NE(chapter.music, Music::Track::None);
        EXPECT_NE(chapter.music, Music::Track::Home);
    }
    EXPECT_EQ(backgrounds.size(), size_t{Chapters::kLooks});
    EXPECT_EQ(tracks.size(), size_t{Chapters::kLooks});
    EXPECT_EQ(titles.size(), size_t{Chapters::kLooks});
    // Level 75 is in chapter 8, one past the seven looks, so it wraps to the first. Comparing
    // addresses shows it is the same entry and not a similar copy.
    EXPECT_EQ(&Chapters::ForLevel(75), &Chapters::Get(1))
        << "an eighth chapter starts the looks again";
    EXPECT_EQ(Chapters::Label(4), "Chapter 4");
}

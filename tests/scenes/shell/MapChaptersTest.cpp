/*
 * Loads the real map scene over a folder of dummy level files and checks how levels are grouped
 * into chapters. ChapterMap prepares the files, the unlocked level and a recorder for picture
 * requests, then loads the map and runs one frame. The tests scroll or press keys, step the engine
 * and read back titles, buttons, backdrop and camera. With ten levels to a chapter, 70 levels give
 * seven chapters. StickyTitle::X and ChapterBackdrop::At are also checked directly with plain
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "art/BackgroundArt.h"
#include "platform/Action.h"
#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "platform/store/TempDir.h"
#include "scenes/shell/ChapterBackdrop.h"
#include "scenes/shell/MenuBackdrop.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/StickyTitle.h"
#include "shell/navigation/Chapters.h"
#include "shell/navigation/LevelButton.h"
#include "shell/navigation/MapController.h"
#include "shell/navigation/MapScroll.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/KeyFocus.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiText.h"

namespace {
// The map of a campaign of `levels` level files; the map only counts them.
struct ChapterMap : EngineFixture {
    // Holds the level files on disk for as long as the map may read the folder.
    TempDir levels;
    // The pictures the map asked to have painted ahead, in order.
    std::vector<std::string> wanted;

    // The order matters: the recorder is set before the scene loads so the first requests are
    // caught, and the unlocked level is written after the wipe and before the map reads it.
    ChapterMap(int count, int unlocked) {
        render.onArtWanted = [this](const std::string& name) { wanted.push_back(name); };
        Preferences::DeleteAll();
        for (int i = 1; i <= count; ++i) {
            // The temporary stream closes at the end of the statement, so each file is complete
            // before the map counts it.
            std::ofstream(levels.File("Level_" + std::to_string(i) + ".json")) << "{}";
        }
        Progress::SetUnlockLevel(unlocked);
        RegisterShellScenes(engine, {levels.path(), {}});
        engine.LoadSceneNow(ShellScenes::kMap);
        engine.Step();
    }
    // Keeps the unlocked level from leaking into the next test.
    ~ChapterMap() { Preferences::DeleteAll(); }

    MenuBackdrop& Backdrop() { return *scene().FindComponent<MenuBackdrop>(); }
    MapScroll& Scroll() { return *scene().FindComponent<MapScroll>(); }
    // Chapters are counted from 1 here, while the picture's number comes from the chapter's look.
    static std::string Name(int chapter) {
        return "bg_" + std::to_string(Chapters::Get(chapter).background);
    }
    static TextureId Picture(int chapter) { return TextureId::Named(Name(chapter)); }
};
}  // namespace

TEST(MapChapters, SeventyLevelsShowSevenTitledChaptersEachEndingInAMarkedBoss) {
    ChapterMap map(70, 1);
    std::vector<std::string> titles;
    map.scene().ForEachComponent<UiText>([&](UiText& text) {
        Object* holder = text.object().Parent();
        // A title is recognised by its parent's name, so other texts on the map are passed over.
        if (holder && holder->name == "Chapter") titles.push_back(text.text);
    });
    // Stops here on a wrong count, since the loop below indexes the titles from 0 to 6.
    ASSERT_EQ(titles.size(), 7u);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(titles[c - 1], "Chapter " + std::to_string(c) + "  ·  " + Chapters::Get(c).title);
    }
    std::vector<LevelButton*> buttons = map.scene().FindComponents<LevelButton>();
    ASSERT_EQ(buttons.size(), 70u);
    int bosses = 0;
    for (LevelButton* b : buttons) {
        SCOPED_TRACE(b->level);
        bool crowned = false;
        for (Object* child : b->object().Children()) {
            crowned = crowned || child->name == "Crown";
        }
        // Levels 10, 20 and so on up to 70 are bosses, which makes the seven counted below.
        const bool boss = b->level % 10 == 0;
        EXPECT_EQ(crowned, boss);
        EXPECT_EQ(b->object().GetComponent<UiButton>()->texture == TextureId::Named("button_boss"),
                  boss);
        bosses += crowned;
    }
    EXPECT_EQ(bosses, 7);
}

TEST(MapChapters, TheBackgroundIsTheChapterInViewAndOpensAtThePlayersLevel) {
    {
        // The inner scope destroys this map before the next is built. Both use the same
        // preferences, and the destructor wipes them.
        ChapterMap map(70, 1);
        EXPECT_EQ(map.Backdrop().picture, ChapterMap::Picture(1));
        EXPECT_EQ(map.Backdrop().nextAlpha, 0.f);
        // An offset far beyond the map, so the scroll has to stop at its end.
        map.Scroll().SetOffset(1e6f);
        map.engine.Step();
        EXPECT_EQ(map.Backdrop().picture, ChapterMap::Picture(7)) << "the end of the map";
        EXPECT_EQ(map.Backdrop().nextAlpha, 0.f);
    }
    ChapterMap map(70, 35);
    // Level 35 lies among levels 31 to 40, so the map opens on chapter 4.
    EXPECT_EQ(map.Backdrop().picture, ChapterMap::Picture(4));
    EXPECT_EQ(map.scene().FindComponent<MapController>()->music, Chapters::Get(4).music)
        << "the map plays the player's chapter";
    // Index 34 is level 35, which relies on the buttons being found in level order.
    LevelButton* newest = map.scene().FindComponents<LevelButton>()[34];
    const float x = newest->object().Position().x;
    const float half = map.engine.camera().HalfWidth();
    EXPECT_GT(x, map.engine.camera().center.x - half);
    EXPECT_LT(x, map.engine.camera().center.x + half) << "level 35 is on screen";
}

// From the last level the left key walks every button back to the first, across each
// chapter's border, and the map keeps the focused one on screen.
TEST(MapChapters, TheKeysWalkTheWholeMapAcrossTheChapters) {
    ChapterMap map(70, 70);
    auto* focus = map.scene().FindComponent<KeyFocus>();
    ASSERT_NE(focus, nullptr);
    // Press and release are both queued before the step, so one frame sees the complete tap.
    auto tap = [&](Action a) {
        map.engine.input().ActionDown(a);
        map.engine.input().ActionUp(a);
        map.engine.Step();
    };
    // Gives 0 when nothing is focused or the focus is not on a level button; no level has that
    // number.
    auto focusedLevel = [&] {
        UiWidget* w = focus->Focused();
        LevelButton* b = w ? w->object().GetComponent<LevelButton>() : nullptr;
        return b ? b->level : 0;
    };
    // The first key press places the focus without moving it, so the walk to 69 begins with the
    // next one.
    tap(Action::Left);
    ASSERT_EQ(focusedLevel(), 70) << "the focus starts on the player's level";
    const float half = map.engine.camera().HalfWidth();
    for (int level = 69; level >= 1; --level) {
        tap(Action::Left);
        ASSERT_EQ(focusedLevel(), level);
        // Measured from the camera's centre, so a button counts as on screen while it is less than
        // half a width away.
        const float x = focus->Focused()->object().Position().x - map.engine.camera().center.x;
        EXPECT_LT(std::abs(x), half) << level;
    }
}

// The chapter in view is always named: its title follows the screen's left edge until the
// chapter ends, and starts at the chapter's start.
TEST(MapChapters, TheTitleOfTheChapterInViewStaysOnScreen) {
    ChapterMap map(70, 1);
    map.Scroll().SetOffset(1e6f);
    map.engine.Step();
    Object* last = nullptr;
    // Each title overwrites the one before, which leaves the last one visited: the title of the
    // final chapter.
    map.scene().ForEachComponent<StickyTitle>([&](StickyTitle& t) { last = &t.object(); });
    ASSERT_NE(last, nullptr);
    const float half = map.engine.camera().HalfWidth();
    EXPECT_GT(last->Position().x, map.engine.camera().center.x - half);
    EXPECT_LT(last->Position().x, map.engine.camera().center.x) << "at the screen's left";

    struct Case {
        float left, x;
    };
    // For a chapter from 10 to 20 and a title 4 wide, the title keeps 0.35 from the edge it rests
    // on. It waits at 10.35 before the chapter, follows the screen at 12 + 0.35, and stops at 20 -
    // 4 - 0.35 = 15.65.
    for (Case c : {Case{0, 10.35f}, Case{12, 12.35f}, Case{20, 15.65f}, Case{30, 15.65f}}) {
        EXPECT_NEAR(StickyTitle::X(10, 20, 4, c.left), c.x, 1e-4f) << c.left;
    }
}

// Only the pictures of the chapter in view and its neighbours are painted ahead, and more as
// the player scrolls on.
TEST(MapChapters, TheNeighbouringChaptersArePaintedAhead) {
    ChapterMap map(70, 35);
    using M = ChapterMap;
    // Level 35 opens on chapter 4, so its neighbours 3 and 5 are asked for with it, in ascending
    // order.
    EXPECT_EQ(map.wanted, (std::vector<std::string>{M::Name(3), M::Name(4), M::Name(5)}));
    map.wanted.clear();
    map.engine.Step();
    EXPECT_TRUE(map.wanted.empty()) << "asked once, not every frame";
    map.Scroll().SetOffset(1e6f);
    map.engine.Step();
    // Chapter 7 is the last, so it has a neighbour on one side only.
    EXPECT_EQ(map.wanted, (std::vector<std::string>{M::Name(6), M::Name(7)}));
}

TEST(MapChapters, EveryChapterHasAPaintedBackground) {
    for (int c = 1; c <= Chapters::kLooks; ++c) {
        // Backgrounds are numbered from 0, so the count itself is already out of range.
        EXPECT_LT(Chapters::Get(c).background, BackgroundArt::kCount) << c;
    }
}

TEST(ChapterBackdrop, BlendsIntoTheNextChapterAcrossItsBorder) {
    const std::vector<float> borders = {10, 20};
    struct Case {
        float x;
        int chapter;
        float next;
    };
    // The blend is centred on the border, with half its width on either side.
    const float half = ChapterBackdrop::kBlendWidth * 0.5f;
    for (Case c :
         {Case{-5, 0, 0}, Case{5, 0, 0}, Case{10 - half, 0, 0}, Case{10, 0, 0.5f},
          Case{10 + half + 0.05f, 1, 0}, Case{15, 1, 0}, Case{20, 1, 0.5f}, Case{40, 2, 0}}) {
        SCOPED_TRACE(c.x);
        ChapterBackdrop::Blend b = ChapterBackdrop::At(borders, c.x);
        EXPECT_EQ(b.chapter, c.chapter);
        EXPECT_NEAR(b.next, c.next, 1e-4f);
    }
    // The blend has begun at 9.5 and grows towards the border, which holds while half its width is
    // more than 0.5.
    EXPECT_GT(ChapterBackdrop::At(borders, 9.5f).next, 0.f);
    EXPECT_LT(ChapterBackdrop::At(borders, 9.5f).next, ChapterBackdrop::At(borders, 10.f).next);
}

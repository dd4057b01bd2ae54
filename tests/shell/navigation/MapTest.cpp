/*
 * Builds a small level map and checks what the player sees and can do there: where it opens, which
 * levels are locked, their stars and scores, the footer, tapping, dragging and the rating prompt.
 * What the map shows comes from stored progress, so a test writes the progress first, then builds
 * the map, then steps the engine so the components start and fill in their texts. A tap stores the
 * chosen level and asks for scene 2, which appears on a later step.
 */
#include <gtest/gtest.h>

#include "shell/core/InterfaceCamera.h"
#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/dialogs/RateDialog.h"
#include "shell/navigation/LevelButton.h"
#include "shell/navigation/MapController.h"
#include "shell/navigation/MapScroll.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rating.h"
#include "shell/ui/ButtonLook.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiFixture.h"
#include "shell/ui/UiText.h"

namespace {
constexpr float kSpacing = 1.5f;

// The index counts from 0, so the button of level 12 is index 11 and sits at 0.8 + 16.5 = 17.3.
float ButtonX(int index) {
    return 0.8f + kSpacing * static_cast<float>(index);
}

// A map of `count` level buttons spaced along a scrolling content, as the map scene has it.
struct MapFixture : UiFixture {
    MapController* map = nullptr;
    MapScroll* scroll = nullptr;
    DialogController* dc = nullptr;
    std::vector<LevelButton*> buttons;

    // The map is complete but not yet started when this returns; a test can still attach more
    // parts before its first step, as the best score test does. `count` must be at least 1,
    // because the width is taken from the last button.
    void Build(int count) {
        // Scene 2 is where a tapped level leads, so it has to be registered before any button is
        // used.
        engine.RegisterScene(2, [](Scene& s) { s.CreateObject("level"); });
        scene().CreateObject("camera").AddComponent<InterfaceCamera>();
        Object& dialogs = scene().CreateObject("dialogs");
        dc = &dialogs.AddComponent<DialogController>();
        dc->Register(DialogSlot::Rate, {"rate", [](Object& o) { o.AddComponent<RateDialog>(); }});
        scene().Instantiate({"map", [&](Object& root) {
                                 Scene& s = root.GetScene();
                                 Object& content = s.CreateObject("content", &root);
                                 scroll = &content.AddComponent<MapScroll>();
                                 // The same 0.8 margin follows the last button as precedes the
                                 // first: 30 buttons give 44.3 + 0.8 = 45.1.
                                 scroll->contentWidth = ButtonX(count - 1) + 0.8f;
                                 Object& parent = s.CreateObject("levels", &content);
                                 for (int i = 0; i < count; ++i)
                                     AddButton(parent, i);
                                 map = &root.AddComponent<MapController>();
                                 map->content = &content;
                                 map->levelButtons = &parent;
                                 map->footerHint =
                                     &s.CreateObject("hint", &root).AddComponent<UiText>();
                             }});
    }
    void AddButton(Object& parent, int index) {
        Scene& s = parent.GetScene();
        Object& b = s.CreateObject("level", &parent);
        b.localPosition = {ButtonX(index), 0};
        auto& button = b.AddComponent<UiButton>();
        button.size = {0.9f, 0.9f};
        auto& look = b.AddComponent<ButtonLook>();
        look.button = &button;
        auto& lb = b.AddComponent<LevelButton>();
        lb.levelText = &b.AddComponent<UiText>();
        Object& stars = s.CreateObject("stars", &b);
        // The star group starts hidden, so seeing it active means that LevelButton turned it on.
        stars.SetActive(false);
        lb.stars = &stars;
        lb.star1 = &s.CreateObject("star1", &stars);
        lb.star2 = &s.CreateObject("star2", &stars);
        lb.star3 = &s.CreateObject("star3", &stars);
        lb.starEffect = {"effect", [](Object&) {}};
        buttons.push_back(&lb);
    }
    // Levels count from 1 and the list from 0. The flags are those of the stars themselves, so
    // they can be true even while the group around them is hidden.
    std::vector<bool> StarsOf(int level) const {
        LevelButton* b = buttons[level - 1];
        return {b->star1->IsActiveSelf(), b->star2->IsActiveSelf(), b->star3->IsActiveSelf()};
    }
};
}  // namespace

// The newest button is brought to 0.6 of the half width right of the centre's left edge distance,
// that is 3.408 from the left side: level 12 gives 17.3 - 3.408 = 13.892. Levels up to 8 leave the
// map at its start, although level 8 would give 7.892. Level 30 would give 40.892 and is held at
// the largest offset, 45.1 - 11.36 = 33.74.
TEST(MapController, TheContentStartsScrolledToTheNewestLevel) {
    const float half = 5.68f;
    const int count = 30;
    const float width = ButtonX(count - 1) + 0.8f;
    struct Case {
        int unlock;
        float offset;
    };
    float newest12 = ButtonX(11) - 0.6f * half;
    for (Case c : {Case{1, 0}, Case{8, 0}, Case{9, ButtonX(8) - 0.6f * half}, Case{12, newest12},
                   Case{30, width - 2 * half}, Case{40, width - 2 * half}}) {
        // Once every level is won the unlocked number can exceed the count, so 40 falls back to
        // the last of the 30 buttons.
        int index = std::min(c.unlock, count) - 1;
        EXPECT_NEAR(MapController::InitialOffset(c.unlock, ButtonX(index), width, half), c.offset,
                    1e-4)
            << "unlocked " << c.unlock;
    }
    // A button near the start never scrolls the content backwards.
    EXPECT_EQ(MapController::InitialOffset(9, 1.0f, width, half), 0);
}

TEST(MapController, OpensScrolledSoTheNewestButtonIsOnScreen) {
    for (int unlock : {1, 12, 40}) {
        MapFixture f;
        Progress::SetUnlockLevel(unlock);
        f.Build(30);
        f.engine.Step();
        EXPECT_EQ(f.map->unlockLevel, unlock);
        Vec3 newest = f.buttons[std::min(unlock, 30) - 1]->object().Position();
        EXPECT_GT(newest.x, -5.68f) << unlock;
        EXPECT_LT(newest.x, 5.68f) << unlock;
        if (unlock == 1) {
            // At offset 0 the content's left edge lies on the screen's left edge, 5.68 units from
            // the centre.
            EXPECT_NEAR(f.scroll->object().localPosition.x * 100, -568, 1e-3);
        }
    }
}

TEST(LevelButton, LocksStarsAndTheNewestLevelFollowTheStoredProgress) {
    MapFixture f;
    Progress::SetUnlockLevel(5);
    Progress::SetNumStar(1, 3);
    Progress::SetNumStar(2, 2);
    // level 3 has no stored stars: the map shows one
    Progress::SetNumStar(4, 1);
    f.Build(8);
    f.engine.Step();
    for (int level = 1; level <= 8; ++level) {
        LevelButton* b = f.buttons[level - 1];
        EXPECT_EQ(b->level, level);
        EXPECT_EQ(b->levelText->text, std::to_string(level));
        EXPECT_EQ(b->object().GetComponent<UiButton>()->interactable, level <= 5) << level;
        EXPECT_EQ(b->stars->IsActiveSelf(), level < 5) << level;
        // A button has its star group as one child; the newest has the effect as a second, and its
        // star group stays hidden because the level is not won yet.
        EXPECT_EQ(b->object().Children().size(), level == 5 ? 2u : 1u)
            << "star effect on the newest";
    }
    EXPECT_EQ(f.StarsOf(1), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.StarsOf(2), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(f.StarsOf(3), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(f.StarsOf(4), (std::vector<bool>{true, false, false}));
    // Counts of 0 and 7 light no star. The single star of level 3 above therefore comes from how a
    // missing record is read, not from a count of zero.
    EXPECT_EQ(LevelButton::StarsShown(0), 0);
    EXPECT_EQ(LevelButton::StarsShown(7), 0);
}

TEST(LevelButton, CompletedLevelsShowTheirBestScore) {
    MapFixture f;
    Progress::SetUnlockLevel(4);
    Progress::SetNumStar(1, 3);
    Progress::SetBestScore(1, 23456);
    Progress::SetNumStar(2, 1);      // won before best scores were kept
    Progress::SetBestScore(4, 999);  // not won yet: nothing to show
    f.Build(6);
    std::vector<UiText*> labels;
    for (LevelButton* b : f.buttons) {
        // The label starts inactive, so it is visible later just when the button had a score to
        // show. It is attached after Build and before the first step, in time for the button's
        // start.
        Object& label = f.scene().CreateObject("best");
        label.SetActive(false);
        b->bestScoreText = labels.emplace_back(&label.AddComponent<UiText>());
    }
    f.engine.Step();
    EXPECT_TRUE(labels[0]->object().IsActiveSelf());
    EXPECT_EQ(labels[0]->text, "23456");
    // Five reasons to stay blank: level 2 has stars but no score, 3 has neither, 4 has a score but
    // is the newest and not won, and 5 and 6 are locked.
    for (int level : {2, 3, 4, 5, 6}) {
        EXPECT_FALSE(labels[level - 1]->object().IsActiveSelf()) << level;
    }
}

TEST(MapController, TheFooterInvitesToLookForMoreUntilTheLastLevelIsWon) {
    struct Case {
        int unlock;
        const char* hint;
    };
    // Winning the sixth and last level moves the unlocked number to 7, one past the count, which
    // is what brings up the closing text. At 6 the last level is open but still unbeaten.
    for (Case c : {Case{1, MapController::kMoreLevelsHint}, Case{6, MapController::kMoreLevelsHint},
                   Case{7, "All 6 levels cleared. Well done!"}}) {
        MapFixture f;
        Progress::SetUnlockLevel(c.unlock);
        f.Build(6);
        f.engine.Step();
        EXPECT_EQ(f.map->footerHint->text, c.hint) << c.unlock;
    }
}

// Level 5 is the newest and turns the switch on; replaying level 3 leaves it off. The switch lives
// in RunState, so it is still there after the change to the level scene.
TEST(LevelButton, AClickPlaysTheLevelAndSetsTheRubySwitchOnlyForTheNewest) {
    struct Case {
        int level;
        bool flag;
    };
    for (Case c : {Case{3, false}, Case{5, true}}) {
        MapFixture f;
        Progress::SetUnlockLevel(5);
        f.Build(8);
        f.engine.Step();
        f.Tap(f.buttons[c.level - 1]->object());
        EXPECT_EQ(Progress::GetCurrentLevel(), c.level);
        EXPECT_EQ(RunState::Of(f.engine).rubyBoxOn, c.flag) << "level " << c.level;
        // The tap requests the scene, and this step gives the engine the chance to carry out the
        // change before the index is read.
        f.engine.Step();
        EXPECT_EQ(f.engine.SceneIndex(), 2);
    }
}

TEST(LevelButton, LockedLevelsCannotBeStartedAndASecondTapDuringTheChangeIsIgnored) {
    MapFixture f;
    Progress::SetUnlockLevel(3);
    Progress::SetCurrentLevel(1);
    f.Build(8);
    f.engine.Step();
    // Index 5 is level 6, locked while 3 is the newest. The stored current level was set to 1
    // beforehand, so any change to it would show.
    f.Tap(f.buttons[5]->object());
    EXPECT_EQ(Progress::GetCurrentLevel(), 1);
    EXPECT_EQ(f.engine.SceneIndex(), 0);
    // Both clicks land before the scene changes; the first choice stands.
    f.buttons[1]->OnClick();
    f.buttons[0]->OnClick();
    EXPECT_EQ(Progress::GetCurrentLevel(), 2);
}

// The prompt is due at 6, 10 and 15 but not at 5 or 7, and never in these cases once rated. More
// than 1800 s must have passed since the last time asked: exactly 1800 is too soon, 1801 is
// enough. An ask time of 0 lies 100000 s back and so does not hold the prompt up.
TEST(MapController, RatingPromptMilestonesAndWaiting) {
    const double now = 100000;
    struct Case {
        int unlock;
        bool rated;
        double askTime;
        bool ask;
    };
    for (Case c :
         {Case{6, false, 0, true}, Case{6, false, now - 1800, false},
          Case{6, false, now - 1801, true}, Case{7, false, 0, false}, Case{10, false, 0, true},
          Case{15, false, 0, true}, Case{5, false, 0, false}, Case{10, true, 0, false}}) {
        EXPECT_EQ(MapController::ShouldAskRate(c.unlock, c.rated, now, c.askTime), c.ask)
            << "unlocked " << c.unlock << " rated " << c.rated << " asked " << now - c.askTime
            << " s ago";
    }
}

TEST(MapController, ShowsTheRateDialogOnTheMapWhenDue) {
    struct Case {
        int unlock;
        double declinedAgo;
        bool shown;
    };
    for (Case c : {Case{6, 1801, true}, Case{6, 600, false}, Case{7, 1e6, false}}) {
        MapFixture f;
        Settings::Merge(R"({"rate_url_android": "https://store.example/chainshot"})", "test");
        Progress::SetUnlockLevel(c.unlock);
        // The clock is turned back while the refusal is recorded and then restored, which leaves a
        // stored time that many seconds in the past.
        f.now -= c.declinedAgo;
        PlayerRecords::SetAskRateTime();
        f.now += c.declinedAgo;
        f.Build(10);
        f.engine.Step();
        EXPECT_EQ(f.dc->IsDialogShowing(DialogSlot::Rate), c.shown)
            << c.unlock << " / " << c.declinedAgo;
    }
}

TEST(RateDialog, YesRatesForGoodNoRemembersWhen) {
    MapFixture f;
    Settings::Merge(R"({"rate_url_android": "https://store.example/chainshot"})", "test");
    std::vector<std::string> opened;
    // The address is collected in a list instead of being opened, so the test can compare exactly
    // what the Yes button asked for.
    RunState::Of(f.engine).system.openUrl = [&](const std::string& url) { opened.push_back(url); };
    f.Build(3);
    f.engine.Step();
    auto* no = static_cast<RateDialog*>(f.dc->GetDialog(DialogSlot::Rate));
    f.dc->ShowDialog(no, DialogShow::ReplaceCurrent);
    f.Seconds(0.5f);
    no->OnNoClick();
    EXPECT_DOUBLE_EQ(PlayerRecords::GetAskRateTime(), f.now);
    EXPECT_FALSE(Rating::IsRated());
    // The refused dialog gets time to finish closing before a second one is fetched for the Yes
    // case.
    f.Seconds(0.5f);
    auto* yes = static_cast<RateDialog*>(f.dc->GetDialog(DialogSlot::Rate));
    f.dc->ShowDialog(yes, DialogShow::ReplaceCurrent);
    f.Seconds(0.5f);
    yes->OnYesClick();
    EXPECT_TRUE(Rating::IsRated());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/chainshot"}));
}

TEST(MapScroll, DraggingScrollsWithinTheContentAndNeverClicksALevel) {
    MapFixture f;
    Progress::SetUnlockLevel(30);
    f.Build(30);
    // Starting from offset 0 makes the final offset equal to the distance dragged.
    f.scroll->SetOffset(0);
    f.engine.Step();
    Vec3 start = f.buttons[1]->object().Position();
    Vec3 px = f.engine.camera().WorldToScreen(start);
    f.engine.input().PointerDown(px.x, px.y);
    f.engine.Step();
    for (int i = 1; i <= 10; ++i) {
        // The pointer moves left in ten steps of 0.2 units, 2 in all. Input takes screen pixels,
        // so each world position is converted first.
        Vec3 p = f.engine.camera().WorldToScreen(start - Vec3(0.2f * i, 0, 0));
        f.engine.input().PointerMoved(p.x, p.y);
        f.engine.Step();
    }
    EXPECT_TRUE(f.scroll->IsDragging());
    Vec3 end = f.engine.camera().WorldToScreen(start - Vec3(2, 0, 0));
    f.engine.input().PointerUp(end.x, end.y);
    f.engine.Step();
    EXPECT_NEAR(f.scroll->offset, 2, 0.25f) << "the content followed the pointer";
    f.engine.Steps(5);
    // Level 2 under the pointer is unlocked, so it is the drag and not a lock that keeps the level
    // from starting.
    EXPECT_EQ(f.engine.SceneIndex(), 0) << "a drag is not a tap";

    struct Case {
        float wheel;
        float expected;
    };
    float max = f.scroll->MaxOffset();
    f.Seconds(2);  // the glide after the flick settles
    // The cases build on each other: a large turn down stops at the end, a large turn up returns
    // to 0, and from there one notch moves exactly one wheel step.
    for (Case c : {Case{-1000, max}, Case{1000, 0}, Case{-1, MapScroll::kWheelStep}}) {
        f.engine.input().Wheel(c.wheel);
        f.engine.Step();
        EXPECT_NEAR(f.scroll->offset, c.expected, 1e-4) << "wheel " << c.wheel;
    }
}

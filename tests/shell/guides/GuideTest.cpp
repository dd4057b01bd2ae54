/*
 * Checks how GuideController opens and finishes guides by type and how a finished guide is
 * recorded in the preferences. Show turns on the content of matching guides; Done, or the
 * auto-hide time running out, turns it off and stores the record under a key for the type.
 */
#include <gtest/gtest.h>

#include "shell/guides/GuideController.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/ui/UiFixture.h"

namespace {
struct GuideFixture : UiFixture {
    GuideController* controller = nullptr;
    GuideFixture() { controller = &scene().CreateObject("guides").AddComponent<GuideController>(); }
    Guide& Add(Guide::Type type, float autoHide = Guide::kNever) {
        Object& o = scene().CreateObject("guide");
        auto& g = o.AddComponent<Guide>();
        Object& content = scene().CreateObject("hand", &o);
        // The content starts hidden, so finding it active later proves that Show opened it.
        content.SetActive(false);
        g.type = type;
        g.content = &content;
        g.autoHideAfterTime = autoHide;
        return g;
    }
};
}  // namespace

TEST(Guide, ShowOpensEveryActiveGuideOfTheTypeAndDoneRecordsIt) {
    GuideFixture f;
    Guide& a = f.Add(Guide::Type::SwitchBalls);
    Guide& b = f.Add(Guide::Type::SwitchBalls);
    Guide& other = f.Add(Guide::Type::Boss);
    Guide& hidden = f.Add(Guide::Type::SwitchBalls);
    hidden.object().SetActive(false);
    EXPECT_FALSE(f.controller->IsShowing(Guide::Type::SwitchBalls)) << "nothing refreshed yet";
    f.controller->Show(Guide::Type::SwitchBalls);
    EXPECT_TRUE(a.content->IsActiveSelf());
    EXPECT_TRUE(b.content->IsActiveSelf());
    EXPECT_FALSE(other.content->IsActiveSelf());
    EXPECT_FALSE(hidden.content->IsActiveSelf()) << "inactive guides are not found";
    EXPECT_TRUE(f.controller->IsShowing(Guide::Type::SwitchBalls));
    EXPECT_FALSE(f.controller->IsShowing(Guide::Type::Boss));
    // One call finishes the type as a whole, and the record is kept per type, so Boss stays
    // undone.
    f.controller->Done(Guide::Type::SwitchBalls);
    EXPECT_FALSE(a.content->IsActiveSelf());
    EXPECT_TRUE(Guide::IsDone(Guide::Type::SwitchBalls));
    EXPECT_TRUE(Preferences::GetBool("is_guide_SwitchBalls_done", false));
    EXPECT_FALSE(Guide::IsDone(Guide::Type::Boss));
}

TEST(Guide, AutoHideClosesAfterItsTimeAndStoresTheRecord) {
    GuideFixture f;
    Guide& g = f.Add(Guide::Type::TimeBomb, 3);
    f.controller->Show(Guide::Type::TimeBomb);
    // The 3 s limit is bracketed: still open at 2.9 s, closed and recorded by 3.1 s.
    f.Seconds(2.9f);
    EXPECT_TRUE(g.content->IsActiveSelf());
    EXPECT_FALSE(Guide::IsDone(Guide::Type::TimeBomb));
    f.Seconds(0.2f);
    EXPECT_FALSE(g.content->IsActiveSelf());
    EXPECT_TRUE(Guide::IsDone(Guide::Type::TimeBomb));
}

TEST(Guide, DoneOnATypeWithoutGuidesStoresNothing) {
    GuideFixture f;
    f.Add(Guide::Type::SwitchBalls);
    f.controller->Done(Guide::Type::Fire);
    EXPECT_FALSE(Preferences::HasKey(PrefKeys::GuideDone("lua")));
    // A type's text name can differ from its enumerator. Names like this go into the stored keys,
    // so changing one would lose the player's record.
    EXPECT_STREQ(Guide::TypeName(Guide::Type::MilkBall), "ballmilk");
}

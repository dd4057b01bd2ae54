#include <gtest/gtest.h>

#include "chain/GameState.h"
#include "chain/PlayField.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"
#include "shell/CPlayerPrefs.h"
#include "shell/DialogController.h"
#include "shell/GuideController.h"
#include "shell/PrefKeys.h"

namespace {
std::string ShippedLevels() {
    return std::string(CHAINSHOT_CONTENT_DIR) + "/levels";
}

bool Showing(Guide::Type type) {
    GuideController* guides = GuideController::instance;
    if (!guides || !guides->IsAnyShowing()) return false;
    return guides->IsShowing(type);
}
}  // namespace

// The level's hint comes with its picture and text when the level starts, the first time only.
TEST(LevelGuides, EachLevelShowsItsHintOnceAndRecordsTheTip) {
    struct Case {
        int level;
        bool hint;
        Guide::Type type;
    };
    const Case cases[] = {
        {1, false, Guide::Type::TipSkipBall},   {2, true, Guide::Type::TipSkipBall},
        {4, true, Guide::Type::TipSkipBall},    {5, true, Guide::Type::TipSwitchBalls},
        {7, true, Guide::Type::TipSwitchBalls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CPlayerPrefs::DeleteAll();
        {
            LevelFixture f(c.level, ShippedLevels(), 7, true, true);
            f.engine().Step();
            EXPECT_EQ(Showing(c.type), c.hint);
            EXPECT_EQ(GuideController::instance->IsAnyShowing(), c.hint);
            EXPECT_EQ(CPlayerPrefs::HasKey(PrefKeys::ShowTipLevel(c.level)), c.hint);
            if (!c.hint) continue;
            EXPECT_TRUE(GameState::pauseGame) << "the chains wait while the player reads";
            f.engine().input().BackPressed();
            f.engine().Step();
            EXPECT_FALSE(GuideController::instance->IsAnyShowing());
            EXPECT_FALSE(GameState::pauseGame);
            EXPECT_FALSE(DialogController::instance->IsDialogShowing())
                << "the back key closed the hint, not opened the pause";
            EXPECT_TRUE(Guide::IsDone(c.type));
        }
        LevelFixture again(c.level, ShippedLevels(), 7, true, true);
        again.engine().Step();
        EXPECT_FALSE(Showing(c.type)) << "a hint seen once is never shown again";
    }
}

// Fixture level 1's waves end with pushers: the first one on the field is explained.
TEST(LevelGuides, TheFirstSpecialBallOnTheFieldIsExplainedOnce) {
    CPlayerPrefs::DeleteAll();
    LevelFixture f(1, LevelFixture::FixtureLevels(), 7, true, true);
    auto pusherInView = [&] {
        for (const auto& ball : f.level().sphereControllers[0]->spheres) {
            if (ball && ball->type == SphereKind::Pusher && PlayField::Contains(ball->Position()))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(f.RunUntil(pusherInView, 60));
    f.RunFor(0.2f);
    ASSERT_TRUE(Showing(Guide::Type::Pusher));
    EXPECT_EQ(f.level().stats.shots, 0);
    f.engine().input().BackPressed();
    f.engine().Step();
    EXPECT_TRUE(Guide::IsDone(Guide::Type::Pusher));
    f.RunFor(2.0f);
    EXPECT_FALSE(GuideController::instance->IsAnyShowing()) << "shown once per kind";
}

// A pause that opens over a card (the window lost focus while the player read) is on top: the
// first press closes the pause, the next the card, and the field stays held until both are gone.
TEST(LevelGuides, ThePauseOverACardTakesTheBackKeyFirst) {
    CPlayerPrefs::DeleteAll();
    LevelFixture f(2, ShippedLevels(), 7, true, true);
    f.engine().Step();
    ASSERT_TRUE(Showing(Guide::Type::TipSkipBall));
    f.engine().ApplicationPause(true);
    f.engine().ApplicationPause(false);
    f.RunFor(1.0f);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    f.engine().input().BackPressed();
    f.RunFor(0.5f);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    EXPECT_TRUE(Showing(Guide::Type::TipSkipBall)) << "the card under the pause stays";
    EXPECT_TRUE(GameState::pauseGame);
    f.engine().input().BackPressed();
    f.engine().Step();
    EXPECT_FALSE(GuideController::instance->IsAnyShowing());
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    EXPECT_FALSE(GameState::pauseGame);
}

#include <gtest/gtest.h>

#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"
#include "play/score/Praise.h"
#include "shell/prefs/Progress.h"

namespace {

// The level scene of fixture level 2 a few seconds in: launcher filled, chain rolling.
struct ControllerFixture : LevelFixture {
    ControllerFixture() : LevelFixture(2) { RunFor(5.0f); }

    // A group of three chain balls, as the chain reports an explosion.
    std::vector<Ball*> Group() {
        std::vector<Ball*> out;
        for (auto& s : state().lastChain->balls) {
            if (out.size() < 3 && s) out.push_back(s.Get());
        }
        return out;
    }
    Praise& praise() { return *level().compliment; }
    int Score() { return ShownScore(); }
};

TEST(LevelCombo, EachExplosionOfOneShotEarnsTheNextPraiseAndBonus) {
    struct Step {
        const char* word;  // "" for no praise
        int bonus;
    };
    const Step table[] = {{"", 0},
                          {"Good job!", 1000},
                          {"Well done!", 2000},
                          {"Great!", 5000},
                          {"Excellent!", 10000},
                          {"Awesome!", 20000},
                          {"Awesome!", 20000}};
    ControllerFixture f;
    f.level().OnShot();
    for (const Step& step : table) {
        int before = f.Score();
        f.level().GiveCompliment(f.Group());
        EXPECT_EQ(f.praise().ShownWord(), step.word);
        // Points arrive when the sparks reach the counter.
        f.RunFor(Praise::SHOW_TIME + 0.2f);
        EXPECT_EQ(f.Score() - before, step.bonus) << step.word;
    }
    EXPECT_EQ(f.level().stats.maxCombo, 7);
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(LevelCombo, TheFourthExplosionMakesTheCurrentBallAFireBall) {
    ControllerFixture f;
    f.level().OnShot();
    for (int i = 0; i < 3; ++i)
        f.level().GiveCompliment(f.Group());
    f.engine().Step();
    EXPECT_NE(f.shooter().CurrentBall()->type, BallKind::Fire);
    f.level().GiveCompliment(f.Group());
    f.engine().Step();
    EXPECT_EQ(f.shooter().CurrentBall()->type, BallKind::Fire);
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(LevelCombo, TheFifthExplosionDropsAnItemAwayFromTheLauncher) {
    ControllerFixture f;
    int made = 0;
    Vec3 where;
    Template probe{"Item", [&](Object& o) {
                       ++made;
                       o.name = "ProbeItem";
                   }};
    f.state().templates.items.assign(5, probe);
    f.level().OnShot();
    for (int i = 0; i < 5; ++i)
        f.level().GiveCompliment(f.Group());
    ASSERT_EQ(made, 1);
    Object* item = f.engine().scene().Find("ProbeItem");
    ASSERT_NE(item, nullptr);
    where = item->Position();
    Vec3 launcher = f.level().definition.launcherPosition;
    EXPECT_FALSE(std::abs(where.x - launcher.x) < 1 && std::abs(where.y - launcher.y) < 1);
    Ref<Object> dropped(item);
    f.RunFor(LevelPlay::COMBO_ITEM_LIFETIME + 0.1f);
    EXPECT_FALSE(dropped) << "the combo item goes after 8 s";
}

TEST(LevelCombo, TheNextShotStartsANewCount) {
    ControllerFixture f;
    // Explosions come frames after the shot that caused them, as the ball has to land.
    f.level().OnShot();
    f.RunFor(0.5f);
    f.level().GiveCompliment(f.Group());
    f.level().GiveCompliment(f.Group());
    EXPECT_EQ(f.praise().ShownWord(), "Good job!");
    f.RunFor(Praise::SHOW_TIME + 0.2f);
    f.level().OnShot();
    f.RunFor(0.5f);
    f.level().GiveCompliment(f.Group());
    EXPECT_EQ(f.praise().ShownWord(), "");
    EXPECT_EQ(f.level().comboCount, 1);
}

TEST(LevelRoad, TheFifthFallenBallOpensTheOfferAndTheEighthAfterTheGraceLoses) {
    ControllerFixture f;
    int offers = 0;
    f.level().onContinueOffer = [&] { ++offers; };
    for (int i = 0; i < 5; ++i)
        f.level().CountFallenBall();
    EXPECT_EQ(offers, 1);
    // Three more within the grace do not end the level by themselves.
    for (int i = 0; i < 3; ++i)
        f.level().CountFallenBall();
    EXPECT_FALSE(f.result.has_value());
    f.RunFor(LevelPlay::CONTINUE_GRACE + 0.1f);
    EXPECT_TRUE(f.run().continueGraceOver);
    EXPECT_FALSE(f.result.has_value());
    // The next fallen ball after the grace ends it as lost.
    f.level().CountFallenBall();
    ASSERT_TRUE(f.result.has_value());
    EXPECT_FALSE(f.result->isWin);
    EXPECT_EQ(f.level().status, LevelPlay::Status::Completed);
    EXPECT_FALSE(f.run().continueGraceOver);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(LevelRoad, TheEighthBallAfterTheGraceLosesAtOnce) {
    ControllerFixture f;
    for (int i = 0; i < 5; ++i)
        f.level().CountFallenBall();
    f.RunFor(LevelPlay::CONTINUE_GRACE + 0.1f);
    f.level().CountFallenBall();
    f.level().CountFallenBall();
    EXPECT_FALSE(f.result.has_value());
    f.level().CountFallenBall();
    ASSERT_TRUE(f.result.has_value());
    EXPECT_FALSE(f.result->isWin);
}

TEST(LevelRoad, ClearedPathsWinAfterTheBonusRunStoreStarsAndUnlockTheNextLevel) {
    ControllerFixture f;
    Progress::SetUnlockLevel(2);
    f.level().score.Add(1500);  // 0.75 of the target: two stars
    f.level().SetCompleteTime(f.engine().Time() + 1.5);
    f.level().OnCompletePath(0);
    f.RunFor(1.4f);
    EXPECT_FALSE(f.result.has_value());
    f.RunFor(0.2f);
    ASSERT_TRUE(f.result.has_value());
    EXPECT_TRUE(f.result->isWin);
    EXPECT_EQ(f.result->numStars, 2);
    EXPECT_EQ(f.result->score, 1500);
    EXPECT_EQ(Progress::GetNumStar(2, 0), 2);
    EXPECT_EQ(Progress::GetUnlockLevel(), 3);
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(LevelRoad, TheResultWaitsForEveryBonusStillFlyingToTheScore) {
    struct Case {
        const char* what;
        bool win;
    };
    // The level's end comes while a bonus from far away is still on its way: the result, and
    // on a win the stars saved, count it once it has landed.
    for (const Case& c : {Case{"won", true}, Case{"lost", false}}) {
        SCOPED_TRACE(c.what);
        ControllerFixture f;
        Progress::SetUnlockLevel(2);
        f.level().score.Add(1500);  // two stars until the bonus lands
        const Vec3 target = f.state().templates.scoreMoveTarget->Position();
        const Vec3 far = target + Vec3(0, -7, 0);
        f.level().GiveCompliment(far, 1000);
        const double lands = f.engine().Time() + Vec3::Distance(far, target) / 7.0;
        if (c.win) {
            f.level().SetCompleteTime(f.engine().Time() + 0.2);
            f.level().OnCompletePath(0);
        } else {
            f.level().OnComplete();
        }
        ASSERT_TRUE(f.RunUntil([&] { return f.result.has_value(); }, 3));
        EXPECT_GE(f.engine().Time(), lands - 1e-6);
        EXPECT_EQ(f.result->isWin, c.win);
        EXPECT_EQ(f.result->score, 2500);
        EXPECT_EQ(f.Score(), 2500);
        EXPECT_EQ(f.result->numStars, 3) << "the marks the bar reached";
        if (c.win) {
            EXPECT_EQ(Progress::GetNumStar(2, 0), 3);
        }
        EXPECT_EQ(f.level().status, LevelPlay::Status::Completed);
        f.RunFor(0.5f);
        EXPECT_EQ(f.results, 1);
    }
}

TEST(LevelRoad, AnEndThatComesDuringABonusRunWaitsForItsLastPoint) {
    // A boss's death, a clock or a declined continue ends the level at once, while a cleared
    // path may still be paying its row of bonus points. At that moment nothing need be flying
    // (before the first payment, or between two whose points passed close by the score): the
    // result must still wait for the rest of the row, or the HUD ends up above the score on
    // the result panel.
    ControllerFixture f;
    Ball* last = f.state().lastChain->balls.front().Get();
    ASSERT_NE(last, nullptr);
    f.state().lastChain->StartClearedPathBonus(*last);
    f.engine().Step();
    f.level().isWin = true;
    f.level().OnComplete();
    ASSERT_TRUE(f.RunUntil([&] { return f.result.has_value(); }, 30));
    const int taken = f.result->score;
    f.RunFor(3.0f);
    EXPECT_GT(taken, 0) << "the bonus row paid into the result";
    EXPECT_EQ(taken, f.level().score.Points());
    EXPECT_EQ(taken, f.Score());
    EXPECT_EQ(f.results, 1);
}

TEST(LevelRoad, TheLevelEndsOnceWhateverReportsItsEnd) {
    ControllerFixture f;
    f.level().OnCompletePath(0);
    f.engine().Step();
    f.level().OnComplete();
    f.run().continueGraceOver = true;
    for (int i = 0; i < 9; ++i)
        f.level().CountFallenBall();
    f.RunFor(0.5f);
    EXPECT_EQ(f.results, 1);
    EXPECT_TRUE(f.result->isWin);
    // The launcher no longer fires.
    Ball* ball = f.shooter().CurrentBall();
    Vec3 s = f.engine().camera().WorldToScreen({-3, 1});
    f.engine().input().PointerDown(s.x, s.y);
    f.engine().Step();
    EXPECT_EQ(ball->status, Ball::Status::Preparing);
}

TEST(LevelStart, AMissingLevelNeverStartsAndTheMapSaysWhy) {
    LevelFixture f(99, LevelFixture::FixtureLevels(), 7, false);
    EXPECT_FALSE(f.level().loadError.empty());
    EXPECT_FALSE(f.result.has_value()) << "a level that did not load has no result";
    EXPECT_EQ(f.level().status, LevelPlay::Status::Completed);
    f.engine().Steps(60);
    EXPECT_EQ(f.engine().SceneIndex(), LevelPlay::kMapScene);
}

TEST(LevelStart, TheBarTargetIsTheLevelScoreAndTheStartIsCountedOnce) {
    AnalyticsSdk::Instance().ClearRecorded();
    ControllerFixture f;
    const auto& events = AnalyticsSdk::Instance().Recorded();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_FALSE(events[0].parameters.empty());
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].second), "Level:2");
    EXPECT_EQ(f.level().score.Target(), 2000);
    EXPECT_EQ(f.level().numPaths, 1);
    EXPECT_EQ(f.level().chains.size(), 1u);
}

}  // namespace

/*
 * Plays whole fights on boss fixture levels, from the first hit to the death, the bonus and the
 * level's result. Shoot() hands the launcher's current ball straight to BossFight::TakeShot, so
 * tests that use it first run for kLauncherReady to have a ball in hand. Other bosses take no
 * shots here: they read their lives from a counter in the level state, which the tests lower by
 * hand. Once a boss may have been removed, tests ask Gone() about it, since Boss() and Fight()
 * dereference the object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "boss/fight/BossAppearance.h"
#include "boss/fight/BossSequence.h"
#include "boss/fight/BossWorld.h"
#include "boss/fight/FillBar.h"
#include "boss/launcher/LauncherBody.h"
#include "chain/Chain.h"
#include "chain/level/LevelScope.h"

namespace {
// The launcher holds its first balls 1.2 s after the start, and on a boss level shoots once
// its start-up block is over.
constexpr float kLauncherReady = LauncherBody::kStartBlock + 0.1f;
}  // namespace

// The level 1 boss starts with 3 lives and loses one to either ball. The level 7 boss starts with
// 2 and keeps both against red and bomb balls; only thunder brings it to 1.
TEST(BossFight, ContactBossesCountEveryShotAndTheThunderBossOnlyThunder) {
    const struct {
        int level;
        BallKind ball;
        int livesAfter;
    } cases[] = {
        {1, BallKind::Red, 2},  {1, BallKind::Thunder, 2}, {7, BallKind::Red, 2},
        {7, BallKind::Bomb, 2}, {7, BallKind::Thunder, 1},
    };
    for (const auto& c : cases) {
        BossWorld w(c.level);
        w.RunFor(kLauncherReady);
        w.Shoot(0, c.ball);
        EXPECT_EQ(w.Fight(0).lives, c.livesAfter)
            << "level " << c.level << ", ball " << static_cast<int>(c.ball);
    }
}

TEST(BossFight, ABlackGroupsBossJumpsToTheCounterWithOneReaction) {
    BossWorld w(2);
    w.RunFor(0.1f);
    ASSERT_EQ(w.state().blackGroupsLeft, 4) << "seeded from the boss's own lives";
    w.state().blackGroupsLeft -= 2;  // two black groups in one frame
    w.engine().Step();
    // The counter fell from 4 to 2, and one step takes both lives at once; the sequence's kind in
    // the next test needs a step for each.
    EXPECT_EQ(w.Fight(0).lives, 2);
    EXPECT_EQ(w.Fight(0).GetState(), BossFight::State::Fighting);
}

TEST(BossFight, ASequenceBlackGroupsBossCatchesUpOneLifePerFrame) {
    BossWorld w(2);
    w.RunFor(0.1f);
    // The same boss counted the sequence's way.
    Object& o = w.engine().scene().CreateObject("Second");
    auto& fight = o.AddComponent<BossFight>(BossFightKind::SequenceBlackGroups, 5);
    w.engine().Step();
    // The added fight writes its own 5 over the 4 that the level's boss had seeded.
    ASSERT_EQ(w.state().blackGroupsLeft, 5);
    w.state().blackGroupsLeft = 3;
    // With the counter at 3 the lives go 5, 4, 3 over two steps, and the third step shows that
    // they stop there.
    w.engine().Step();
    EXPECT_EQ(fight.lives, 4);
    w.engine().Step();
    EXPECT_EQ(fight.lives, 3);
    w.engine().Step();
    EXPECT_EQ(fight.lives, 3);
}

TEST(BossFight, ABrokenIceBossFollowsTheIceCounter) {
    BossWorld w(2);
    Object& o = w.engine().scene().CreateObject("Frost");
    auto& fight = o.AddComponent<BossFight>(BossFightKind::BrokenIce, 6);
    w.engine().Step();
    // The first step seeds the ice counter from the fight's 6 lives; after that the counter leads
    // and the lives follow.
    ASSERT_EQ(w.state().iceCoversLeft, 6);
    w.state().iceCoversLeft = 5;
    w.engine().Step();
    EXPECT_EQ(fight.lives, 5);
}

TEST(BossFight, DiesOnceAfterItsDelayWhileHitsGoOnAndTheWinCarriesTheBonus) {
    BossWorld w(1);
    w.RunFor(kLauncherReady);
    const int before = w.Score();
    // Three shots use up the 3 lives, and the step after them lets the fight notice and start
    // dying.
    for (int i = 0; i < 3; ++i)
        w.Shoot(0);
    w.engine().Step();
    ASSERT_EQ(w.Fight(0).GetState(), BossFight::State::Dying);
    // Hits during the death still count, but the hand-off runs once.
    w.Shoot(0);
    w.Shoot(0);
    EXPECT_EQ(w.Fight(0).lives, -2);
    // Still within the death's delay: the boss stands and no result is out.
    w.RunFor(1.9f);
    EXPECT_FALSE(w.Gone(0));
    EXPECT_FALSE(w.result);
    ASSERT_TRUE(w.RunUntil([&] { return w.result.has_value(); }, 5));
    EXPECT_TRUE(w.Gone(0));
    EXPECT_TRUE(w.result->isWin);
    EXPECT_EQ(w.results, 1);
    EXPECT_EQ(w.Battle().Summary().beaten, 1);
    // The bonus is on the score the result takes, and counted once.
    EXPECT_EQ(w.result->score, before + BossFight::kBonus);
    // Time for a second hand-off, if there were one, to add the bonus or report a result again.
    w.RunFor(3);
    EXPECT_EQ(w.Score(), before + BossFight::kBonus);
    EXPECT_EQ(w.results, 1);
}

TEST(BossFight, TheWinningBonusLightsItsStarOnlyWhenItLandsOnTheScore) {
    BossWorld w(1);
    LevelScore& score = w.level().score;
    // The boss's bonus alone earns the first star, nothing before it.
    score.SetTarget(2 * BossFight::kBonus);
    w.RunFor(kLauncherReady);
    ASSERT_LT(score.Progress(), LevelScore::kStarMarks[0]);
    for (int i = 0; i < 3; ++i)
        w.Shoot(0);
    // Step by step up to the result: the bar never shows a star its score has not reached.
    ASSERT_TRUE(w.RunUntil(
        [&] {
            const bool earned = score.Progress() >= LevelScore::kStarMarks[0];
            EXPECT_EQ(score.MarkReached(0), earned) << "score " << score.Points();
            return w.result.has_value();
        },
        8));
    EXPECT_EQ(w.result->numStars, 1);
}

TEST(BossFight, TheChainsHoldStillWhileTheWinningBossDies) {
    BossWorld w(1);
    w.RunFor(kLauncherReady);
    for (int i = 0; i < 3; ++i)
        w.Shoot(0);
    w.engine().Step();
    ASSERT_EQ(w.Fight(0).GetState(), BossFight::State::Dying);
    Chain* chain = w.state().lastChain.Get();
    ASSERT_NE(chain, nullptr);
    // Let a push from the last shots settle back to the cruising speed, where the hold bites.
    w.RunFor(0.3f);
    const float toHole = chain->FrontDistanceToHole();
    w.RunFor(1.5f);
    EXPECT_FLOAT_EQ(chain->FrontDistanceToHole(), toHole);
    ASSERT_TRUE(w.RunUntil([&] { return w.result.has_value(); }, 5));
    EXPECT_TRUE(w.result->isWin);
    EXPECT_EQ(w.continueOffers, 0);
}

TEST(BossFight, ASequenceBringsEachBossOnInTurnAndCountsAPathAfterTheThird) {
    const struct {
        int level;
        bool wonByTheBosses;
    } cases[] = {{3, true}, {4, false}};
    // Each boss falls to one shot and is gone 1.1 s later. The next is still away after another
    // 2.9 s, 4.0 s from the shot, and on the field by 4.2 s. After the third, a cleared path is
    // counted instead. Both levels get that path, but only level 3 ends with a result from it.
    for (const auto& c : cases) {
        BossWorld w(c.level);
        w.RunFor(kLauncherReady);
        EXPECT_TRUE(w.Boss(0).ActiveInHierarchy());
        EXPECT_FALSE(w.Boss(1).ActiveInHierarchy());
        EXPECT_FALSE(w.Boss(2).ActiveInHierarchy());
        for (size_t i = 0; i < 3; ++i) {
            w.Shoot(i);
            w.RunFor(1.1f);  // the death's delay
            EXPECT_TRUE(w.Gone(i)) << "boss " << i;
            EXPECT_EQ(w.Battle().sequence->bossesLeft, 2 - static_cast<int>(i));
            EXPECT_FALSE(w.level().isWin) << "no win in the middle of the sequence";
            if (i < 2) {
                w.RunFor(2.9f);
                EXPECT_FALSE(w.Boss(i + 1).ActiveInHierarchy());
                w.RunFor(0.2f);
                EXPECT_TRUE(w.Boss(i + 1).ActiveInHierarchy()) << "boss " << i + 1;
            }
        }
        // Read after the third boss has gone but before its path is counted, so the difference is
        // exactly that one.
        const int paths = w.level().clearedPaths;
        w.RunFor(2.1f);
        EXPECT_EQ(w.level().clearedPaths, paths + 1);
        w.RunFor(3);
        EXPECT_EQ(w.result.has_value(), c.wonByTheBosses) << "level " << c.level;
    }
}

TEST(BossFight, ARubyGatedBossStaysAwayWhileTheFlagIsDown) {
    BossWorld w(5);
    w.run().rubyBoxOn = false;
    // The constructor has already built level 5 under the old flag, so the level is played anew
    // after each change of it.
    w.PlayBossLevel(5);
    w.RunFor(3);
    EXPECT_FALSE(w.Boss(0).ActiveInHierarchy());
    w.run().rubyBoxOn = true;
    w.PlayBossLevel(5);
    // The boss is still away at 0.4 s and on the field by 0.7 s.
    w.RunFor(0.4f);
    EXPECT_FALSE(w.Boss(0).ActiveInHierarchy());
    w.RunFor(0.3f);
    EXPECT_TRUE(w.Boss(0).ActiveInHierarchy());
    // It leaves after its stay, without a win.
    w.RunFor(5);
    EXPECT_TRUE(w.Gone(0));
    EXPECT_FALSE(w.level().isWin);
}

TEST(BossFight, TheHealthBarShowsWhatIsLeftAndNeverReverses) {
    EXPECT_FLOAT_EQ(FillBar::FillOf(7, 10), 0.7f);
    // Overkill leaves lives below zero, as in the death test, and must show an empty bar; the 0 of
    // 0 case has no quotient to show.
    EXPECT_FLOAT_EQ(FillBar::FillOf(-3, 10), 0);
    EXPECT_FLOAT_EQ(FillBar::FillOf(0, 0), 1) << "full before the fight has started";
    BossWorld w(8);
    w.RunFor(kLauncherReady);
    FillBar& bar = *w.engine().scene().FindComponent<FillBar>();
    EXPECT_FLOAT_EQ(bar.Fill(), 1);
    // The golem has 10 lives, so three hits leave 7 of 10.
    for (int i = 0; i < 3; ++i)
        w.Shoot(0);
    w.engine().Step();
    EXPECT_FLOAT_EQ(bar.Fill(), 0.7f);
    EXPECT_TRUE(bar.Visible());
}

TEST(BossFight, TheHealthBarStandsOverTheHeadUnlessATrackRunsThere) {
    struct Case {
        int level;
        bool above;
    };
    // Level 8's track runs well over the golem's head; level 16 is the same level with the
    // golem raised until its bar would lie on the balls of that track.
    for (const Case c : {Case{8, true}, Case{16, false}}) {
        SCOPED_TRACE(c.level);
        BossWorld w(c.level);
        w.RunFor(kLauncherReady);
        FillBar& bar = *w.engine().scene().FindComponent<FillBar>();
        ASSERT_TRUE(bar.Visible());
        const float body = w.Boss(0).Position().y;
        const float at = bar.object().Position().y;
        // World y grows upwards, so a larger y means that the bar is over the body.
        EXPECT_EQ(at > body, c.above) << "bar at " << at << ", body at " << body;
        EXPECT_GT(std::abs(at - body), 0.75f) << "clear of the body";
    }
}

TEST(BossFight, AFiredBallIsUsedUpOnTheBodyAndNeverJoinsAChain) {
    BossWorld w(8);
    w.RunFor(kLauncherReady);
    const size_t chain = w.level().chains[0]->balls.size();
    // FireAt aims through the camera with a press and a release, so this shot really flies and
    // meets the body, unlike Shoot().
    w.FireAt(w.Boss(0).Position());
    ASSERT_TRUE(w.RunUntil([&] { return w.Fight(0).lives < 10; }, 2));
    EXPECT_EQ(w.Fight(0).lives, 9);
    EXPECT_TRUE(w.RunUntil([&] { return w.play().IsCalm(); }, 2));
    // A second for the same ball to count twice, which would bring the lives to 8.
    w.RunFor(1);
    EXPECT_EQ(w.Fight(0).lives, 9);
    // The chain's wave is still rolling in, so its size may grow; the allowance of 6 is for those
    // balls.
    EXPECT_LE(w.level().chains[0]->balls.size(), chain + 6)
        << "the wave enters, but the shot did not join it";
}

TEST(BossFight, ChainBallsRollingUnderTheBodyNeverCount) {
    BossWorld w(6);  // the body sits over the path's entry
    w.RunFor(12);
    // Without balls on the path the lives check would pass with nothing having rolled under the
    // body.
    ASSERT_FALSE(w.level().chains[0]->balls.empty());
    EXPECT_EQ(w.Fight(0).lives, 3);
}

TEST(BossFight, AReplayStartsFromTheLevelsOwnLives) {
    {
        BossWorld w(2);
        w.RunFor(0.1f);
        EXPECT_EQ(w.Fight(0).lives, 4);
        w.state().blackGroupsLeft = 1;
        w.RunFor(0.1f);
        EXPECT_EQ(w.Fight(0).lives, 1);
        w.state().blackGroupsLeft = -7;  // what the next level must not start from
    }
    BossWorld again(2);
    again.RunFor(0.1f);
    EXPECT_EQ(again.state().blackGroupsLeft, 4);
    EXPECT_EQ(again.Fight(0).lives, 4);
}

TEST(BossFight, ADeathPendingWhenTheLevelGoesNeverActsInTheNextScene) {
    BossWorld w(1);
    w.RunFor(kLauncherReady);
    for (int i = 0; i < 3; ++i)
        w.Shoot(0);
    w.engine().Step();
    ASSERT_EQ(w.Fight(0).GetState(), BossFight::State::Dying);
    // Replay: the level scene is built anew before the hand-off is due.
    w.engine().LoadSceneNow(LevelScene::kBuildIndex);
    // The rebuilt scene has a new LevelPlay, so the result handler is set again; without it a
    // stray win would go uncounted and the test would prove nothing. Fight(0) below likewise finds
    // the new boss.
    w.level().onResult = [&](const LevelPlay::Result&) { ++w.results; };
    w.RunFor(4);
    EXPECT_EQ(w.results, 0);
    EXPECT_EQ(w.level().status, LevelPlay::Status::Playing);
    EXPECT_EQ(w.Fight(0).GetState(), BossFight::State::Fighting);
}

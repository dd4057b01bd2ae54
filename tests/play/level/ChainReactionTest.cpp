#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"
#include "play/score/Praise.h"

namespace {

// Fixture level 3: one slow chain "1 1 2 2 3 3 2 1 1" (hole first) and a launcher below it.
// A third 3 between the two 3s sets off 3-3-3, then 2-2-2 as the gap closes, then 1-1-1-1.
struct ReactionFixture : LevelFixture {
    ReactionFixture() : LevelFixture(3) {
        // The wave has entered and slowed to its cruising speed.
        RunFor(9.0f);
    }
    std::vector<Ball*> BallsInOrder() {
        std::vector<Ball*> out;
        for (auto& s : level().chains[0]->balls) {
            if (s) out.push_back(s.Get());
        }
        return out;
    }
    void FireAt(Vec3 world) {
        Vec3 s = engine().camera().WorldToScreen(world);
        engine().input().PointerDown(s.x, s.y);
        engine().Step();
        engine().input().PointerUp(s.x, s.y);
        engine().Step();
    }
};

TEST(ChainReaction, OneShotClearsThePathInThreeExplosionsAndWinsAfterTheBonusRun) {
    ReactionFixture f;
    std::vector<Ball*> chain = f.BallsInOrder();
    ASSERT_EQ(chain.size(), 10u);  // nine balls and the closing pusher
    ASSERT_EQ(chain[4]->type, BallKind::Green);
    ASSERT_EQ(chain[5]->type, BallKind::Green);
    f.shooter().SpawnBalls(BallKind::Green, 1);
    Vec3 between = (chain[4]->Position() + chain[5]->Position()) * 0.5f;

    f.FireAt(between);
    EXPECT_EQ(f.level().stats.shots, 1);
    std::vector<std::string> words;
    int scoreAtLastExplosion = 0;
    bool done = f.RunUntil(
        [&] {
            const std::string& w = f.level().compliment->ShownWord();
            if (!w.empty() && (words.empty() || words.back() != w)) words.push_back(w);
            if (f.level().stats.explosions == 3 && scoreAtLastExplosion == 0) {
                scoreAtLastExplosion = f.ShownScore();
            }
            return f.result.has_value();
        },
        30);
    ASSERT_TRUE(done);
    EXPECT_EQ(f.level().stats.explosions, 3);
    EXPECT_EQ(f.level().stats.maxCombo, 3);
    // The second praise comes while the first still shows, so only the first is seen.
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "Good job!");
    // 156 + 156 + 260 for the groups and 10000 for the pusher left at the front, at once; the
    // combo bonuses (1000, 2000) and the end-of-chain bonus points (1000 each) fly in after.
    const int atOnce = 156 + 156 + 260 + 10000;
    EXPECT_EQ(scoreAtLastExplosion, atOnce);
    int score = f.result->score;
    EXPECT_GE(score, atOnce + 1000 + 2000 + 1000);
    EXPECT_EQ((score - atOnce - 1000 - 2000) % 1000, 0) << "bonus points of 1000";
    EXPECT_TRUE(f.result->isWin);
    EXPECT_EQ(f.results, 1);
    EXPECT_EQ(f.result->numStars, 3);
    EXPECT_TRUE(f.play().IsCalm());
}

TEST(ChainReaction, ABallThatMatchesNothingJoinsTheChainAndTheFieldSettles) {
    ReactionFixture f;
    std::vector<Ball*> chain = f.BallsInOrder();
    f.shooter().SpawnBalls(BallKind::Red, 1);
    Vec3 between = (chain[4]->Position() + chain[5]->Position()) * 0.5f;
    f.FireAt(between);
    EXPECT_TRUE(f.RunUntil([&] { return f.play().IsCalm(); }, 3));
    EXPECT_EQ(f.BallsInOrder().size(), 11u);
    EXPECT_EQ(f.level().stats.explosions, 0);
    EXPECT_EQ(f.ShownScore(), 0);
}

}  // namespace

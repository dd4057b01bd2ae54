#include <gtest/gtest.h>

#include <algorithm>

#include "chain/special/SpecialFixture.h"

using namespace kinds;

namespace {

// The colour tally holds exactly the colours of the balls on the path, hidden balls counted
// under their concealed colour.
void ExpectTallyMatches(SpecialFixture& f) {
    for (int c = 0; c < kColorCount; ++c) {
        const BallKind colour = ColorKind(c);
        int onPath = 0;
        for (Ball* b : f.Balls()) {
            BallKind counted = b->type == H ? b->hiddenColour : b->type;
            if (counted == colour) ++onPath;
        }
        EXPECT_EQ(f.state().colours.CountOf(colour), onPath) << "colour " << c;
    }
}

}  // namespace

TEST(BombBlast, TakesFiveMarkedBallsAndTheRunOfTheTouchedColourAroundThem) {
    SpecialFixture f;
    auto chain = f.Lay({Y, R, R, R, R, R, R, R, R, B, P}, 7);
    f.Fire(BallKind::Bomb, *chain[4]);
    f.Steps(2);
    // The five around the touched ball go, and so does every R adjoining them.
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, B, P}));
    EXPECT_EQ(f.scores, std::vector<int>{Chain::GroupScore(8)});
    EXPECT_TRUE(f.Settle());
}

TEST(BombBlast, TurnsHiddenAndBlackBallsIntoColoursAndKeepsTheTallyExact) {
    SpecialFixture f;
    // Nothing of the touched colour adjoins the range, so exactly the five marked balls go.
    auto chain = f.Lay({Y, B, H, G, K, R, B, P}, 7);
    ExpectTallyMatches(f);
    f.Fire(BallKind::Bomb, *chain[3]);
    // Marked now, and shown in one of the first four colours before the blast next frame.
    for (int i : {2, 4}) {
        EXPECT_TRUE(chain[i]->willExplode);
        EXPECT_TRUE(IsNormalColor(chain[i]->type));
        EXPECT_LT(static_cast<int>(chain[i]->type), 4);
    }
    ExpectTallyMatches(f);
    f.Steps(2);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, B, P}));
    EXPECT_EQ(f.scores, std::vector<int>{Chain::GroupScore(5)});
    ExpectTallyMatches(f);
}

TEST(BombBlast, AGhostInTheRangeEndsTheRunAndKeepsNoMarksBehind) {
    SpecialFixture f;
    auto chain = f.Lay({Y, R, Gh, G, B, Y, R, P}, 7);
    f.Fire(BallKind::Bomb, *chain[3]);
    f.Steps(2);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, R, Gh, R, P}));
    // The R beyond the ghost was in range but not blasted; it must not stay marked, or it
    // would later explode with unlike balls.
    EXPECT_FALSE(chain[1]->willExplode);
}

TEST(FireSweep, TakesTheTouchedColourInItsSegmentUpToAStoneAndNotPastAPusherBehind) {
    SpecialFixture f;
    // One segment: a G beyond the stone, an iced G, the touched G, a G before the pusher and
    // a G linked behind it.
    auto chain = f.Lay({G, S, G, Y, G, R, G, P, G}, 8);
    SpecialFixture::Ice(*chain[2], 2);
    f.Fire(BallKind::Fire, *chain[4]);
    f.Steps(2);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{G, S, G, Y, R, P, G}));
    EXPECT_EQ(chain[2]->iceLayer, 1) << "an iced ball loses one layer and stays";
    EXPECT_TRUE(f.scores.empty()) << "fire gives no points";
    EXPECT_TRUE(f.Settle());
}

TEST(FlyingOn, UltimateAndLaserBallsActOnEveryChainBallTheyMeet) {
    struct Case {
        BallKind kind;
        int firstTouchRemoves;
    };
    for (Case c : {Case{BallKind::Ultimate, 2}, Case{BallKind::Laser, 1}}) {
        SpecialFixture f;
        auto chain = f.Lay({R, G, B, Y, R, G, P}, 8);
        // Along the chain from the hole side, meeting its first ball, then each next one.
        Ball* shot = f.Shoot(c.kind, *chain[0], {0.9f, 0, 0}, {-1, 0, 0});
        ASSERT_TRUE(f.RunUntil([&] { return f.Balls().size() < chain.size(); }, 3));
        EXPECT_EQ(chain.size() - f.Balls().size(), static_cast<size_t>(c.firstTouchRemoves));
        // On it goes until only the pusher, which it passes through, is left.
        EXPECT_TRUE(f.RunUntil([&] { return f.Balls().size() == 1; }, 6));
        EXPECT_EQ(f.Kinds(), std::vector<BallKind>{P});
        EXPECT_EQ(shot->status, Ball::Status::Flying);
    }
}

TEST(ColorBall, RecoloursFiveBallsAndTheyExplodeOnlyAtTheNextMatchCheck) {
    SpecialFixture f;
    auto chain = f.Lay({Y, R, G, B, Y, G, B, R, Y, P}, 8);
    f.Fire(BallKind::ColourChanger, *chain[4], R);
    f.Steps(2);
    // R R R R R R R between the two Y ends, and nothing has gone yet.
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, R, R, R, R, R, R, R, Y, P}));
    EXPECT_TRUE(f.scores.empty());
    f.path().CheckGroupAt(*chain[4], Chain::kMinGroup);
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{Y, Y, P}));
    EXPECT_EQ(f.scores, std::vector<int>{Chain::GroupScore(7)});
}

TEST(GhostAndTimeBomb, AtTheFrontWithThePusherBehindTheShotTakesThePusherToo) {
    for (BallKind front : {Gh, T}) {
        SpecialFixture f;
        auto chain = f.Lay({front, P}, 8);
        Ref<Ball> shot = f.Fire(R, *chain[0]);
        f.Steps(1);
        EXPECT_TRUE(f.Balls().empty());
        EXPECT_FALSE(shot);
        EXPECT_EQ(f.scores, std::vector<int>{Chain::PUSHER_BONUS});
    }
}

/*
 * Lays a short chain, lets an object with a given tag touch one ball, and checks what became of
 * that ball, of the colour tally and of shots in the air. Touch hands the object straight to the
 * ball's OnTriggerEnter, so no movement or overlap is needed to bring the contact about. The
 * contact rules live in the fixture's state, and a fresh fixture therefore starts from the
 * registered rules and an untouched field. Tests that look at a removed ball hold it by Ref and
 * step the engine before they read it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "chain/level/LevelScope.h"

#include "chain/special/SpecialFixture.h"

using namespace kinds;

namespace {

// What a tagged object left of the ball it touched.
enum class After { Same, Gone, Black, Hidden, BlackOrHidden, MaybeDarkened, LevelColour };

// The empty Ref is dealt with first because the lines after it dereference the ball. A missing
// ball satisfies Gone and fails every other expectation, so a rule that removes a ball by mistake
// cannot pass as a change of kind.
bool Holds(After expected, BallKind before, const Ref<Ball>& ball, int colours) {
    const bool gone = !ball;
    if (gone) return expected == After::Gone;
    const Ball& b = *ball;
    switch (expected) {
        case After::Same:
            return b.type == before;
        case After::Gone:
            return false;
        case After::Black:
            return b.type == K;
        case After::Hidden:
            return b.type == H;
        case After::BlackOrHidden:
            return (b.type == K || b.type == H);
        case After::MaybeDarkened:
            return (b.type == K || b.type == H || b.type == before);
        // The new colour must be one the level plays with. With four colours, kind value 3 passes
        // and kind value 4 fails, even if it is a normal colour elsewhere.
        case After::LevelColour:
            return IsNormalColor(b.type) && static_cast<int>(b.type) < colours;
    }
    return false;
}

}  // namespace

TEST(TagContact, SmashingAndRecolouringObjectsActOnTheBallsTheirRulesAllow) {
    struct Case {
        const char* tag;
        BallKind kind;
        After after;
    };
    // Each row pairs one tag with one kind of ball. Rows that expect Same matter as much as the
    // others: "bua" removes G but must leave S and P as they were.
    const Case cases[] = {
        {"bua", G, After::Gone},
        {"bua", Gh, After::Gone},
        {"bua", S, After::Same},
        {"bua", P, After::Same},
        {"thunder1", G, After::Black},
        {"thunder1", H, After::Same},
        {"thunder1", Gh, After::Same},
        {"thunder1", P, After::Same},
        {"thunder2", G, After::Hidden},
        {"thunder2", K, After::Same},
        {"thunder2", S, After::Same},
        {"thunder3", G, After::BlackOrHidden},
        {"thunder3", T, After::BlackOrHidden},
        {"thunder4", G, After::MaybeDarkened},
        {"thunder4", H, After::Same},
        {"thunder5", K, After::LevelColour},
        {"thunder5", H, After::LevelColour},
        {"thunder5", Gh, After::Same},
        {"thunder5", P, After::Same},
    };
    for (const Case& c : cases) {
        SpecialFixture f;
        // The touched ball sits between two of one colour that differs from any it may take.
        const BallKind side = BallKind::Orange;
        auto chain = f.Lay({side, c.kind, side, P}, 6);
        // A Ref, not a plain pointer, since some cases destroy the ball and Holds must be able to
        // tell.
        Ref<Ball> ball = chain[1];
        f.Touch(*ball, c.tag);
        // Destruction is completed during a step, and only then does the Ref read empty.
        f.Steps(1);
        EXPECT_TRUE(Holds(c.after, c.kind, ball, f.state().definition.colourCount))
            << c.tag << " on kind " << static_cast<int>(c.kind);
        // However the ball changed, the tally still counts exactly what is on the field.
        int counted = 0;
        for (int colour = 0; colour < kColorCount; ++colour)
            counted += f.state().colours.CountOf(ColorKind(colour));
        // An H ball counts although it is tested apart from the normal colours, because the tally
        // keeps counting it. Turning G into H therefore leaves the sum unchanged.
        int expected = 0;
        for (Ball* b : f.Balls())
            expected += IsNormalColor(b->type) || b->type == H ? 1 : 0;
        EXPECT_EQ(counted, expected) << c.tag;
    }
}

TEST(TagContact, ObjectsActOnlyOnBallsInAChain) {
    SpecialFixture f;
    auto chain = f.Lay({R, G, B, P}, 6);
    // All four tags touch this one ball with no reset between them, so a change made by any of
    // them would show in the checks at the end unless a later one undid it.
    Ball* inFlight = f.Shoot(Y, *chain[0], {0, 2, 0});
    for (const char* tag : {"Bullet", "bua", "thunder1", "thunder5"})
        f.Touch(*inFlight, tag);
    EXPECT_EQ(inFlight->status, Ball::Status::Flying);
    EXPECT_EQ(inFlight->type, Y);
    EXPECT_EQ(inFlight->iceLayer, 0);
}

TEST(TagContact, ObjectsActingOnTheChainLeaveAShotInTheAirFlying) {
    for (const char* tag : {"Bullet", "xoabang", "bua", "thunder2"}) {
        SpecialFixture f;
        // Counts the Flying entries among the play states, so a flight that is ended from
        // elsewhere shows up as a lower count.
        auto flights = [&] {
            return std::count(f.play().states.begin(), f.play().states.end(),
                              PlayState::State::Flying);
        };
        auto chain = f.Lay({R, G, R, B, P}, 6);
        f.Shoot(Y, *chain[0], {0, 2, 0});
        // Sets the baseline: without a flight under way, the check after the touch would prove
        // nothing.
        ASSERT_EQ(flights(), 1);
        f.Touch(*chain[2], tag);
        EXPECT_EQ(flights(), 1) << tag << " must not end the flight of a ball it never fired";
    }
}

TEST(TagContact, ASmashedBallLeavesAGapThatCloses) {
    SpecialFixture f;
    auto chain = f.Lay({R, G, R, B, P}, 6);
    f.Touch(*chain[1], "bua");
    // No step has run since the touch, so the smashed ball must leave the chain's order at once,
    // before its object is flushed.
    EXPECT_EQ(f.Kinds(), (std::vector<BallKind>{R, R, B, P}));
    // The two R sides match: the front part rolls back and the joint explodes nothing (two
    // are too few), and the field calms down.
    EXPECT_TRUE(f.Settle());
    f.ExpectOneSegment();
}

TEST(TagContact, ARuleALevelAddsEndsWithThatLevel) {
    // Lives outside the inner block because the rule captures it by reference, and the second
    // level reads it after the first is gone.
    int calls = 0;
    {
        SpecialFixture first;
        first.state().contacts.SetTagRule("Probe", [&calls](Ball&, Object&) { ++calls; });
        auto chain = first.Lay({R, G, P}, 6);
        first.Touch(*chain[0], "Probe");
        // Shows that the rule works while its level lives; otherwise a count that stays put later
        // would mean nothing.
        ASSERT_EQ(calls, 1);
    }
    SpecialFixture next;
    auto chain = next.Lay({R, G, P}, 6);
    next.Touch(*chain[0], "Probe");
    EXPECT_EQ(calls, 1) << "the next level must start from its own rules";
}

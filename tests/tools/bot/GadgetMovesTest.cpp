/*
 * Checks three yes-or-no decisions of the bot on hand-built snapshots of the field: pressing the
 * ultimate, shooting at a time bonus and shooting at a burning ice bomb. A helper builds a field
 * with one chain, and each test then fills in the gadget fields its decision depends on. The
 * functions answer with an optional, where an empty one means the move is declined, so the tests
 * check first whether there is an answer and then where it points.
 */
#include <gtest/gtest.h>

#include "tools/bot/GadgetMoves.h"

namespace {

using Action = ShotPlanner::Plan::Action;

// The launcher at the bottom, aiming freely; a chain of `balls` balls in a row from `at`.
FieldView View(Vec3 at, size_t balls = 1) {
    // Balls run to the right in steps of 0.52, and the distance to the hole grows by the same
    // step, so the first ball is the nearest to the hole. With three balls the last is 1.04 to the
    // right of `at` and 21.04 from the hole.
    FieldView v;
    v.cannon = {0, -2.3f};
    v.current = BallKind::Red;
    FieldView::ChainView chain;
    for (size_t i = 0; i < balls; ++i) {
        FieldView::BallView ball;
        ball.position = at + Vec3(0.52f * static_cast<float>(i), 0);
        ball.distanceToHole = 20 + 0.52f * static_cast<float>(i);
        chain.balls.push_back(ball);
    }
    v.chains.push_back(chain);
    return v;
}

TEST(GadgetMoves, TheUltimateIsPressedOnlyWhenChargedAndAChainIsWorthIt) {
    struct Case {
        bool charged;
        size_t balls;
        BallKind inHand;
        bool pressed;
    };
    // The third row is one ball below kUltimateTarget with all else in favour, so it pins the
    // lower edge of the rule even if the constant changes.
    const Case cases[] = {
        {true, 5, BallKind::Red, true},
        {false, 5, BallKind::Red, false},
        {true, GadgetMoves::kUltimateTarget - 1, BallKind::Red, false},
        // A special ball in hand is not thrown away for it.
        {true, 5, BallKind::Bomb, false},
        {true, 5, BallKind::Ultimate, false},
    };
    for (const Case& c : cases) {
        FieldView v = View({1, 2}, c.balls);
        v.current = c.inHand;
        v.gadgets.ultimate = true;
        v.gadgets.ultimateCharged = c.charged;
        v.gadgets.ultimateButton = {-5, -2.8f};
        std::optional<Vec3> press = GadgetMoves::UltimatePress(v);
        EXPECT_EQ(press.has_value(), c.pressed) << c.charged << " " << c.balls;
        // EXPECT_EQ does not stop the test, so the optional is checked again before it is read.
        if (press) {
            EXPECT_EQ(*press, v.gadgets.ultimateButton);
        }
    }
}

TEST(GadgetMoves, AFreeTimeBonusIsTakenWhenTimeIsShortOnALevelTheClockLoses) {
    ShotPlanner::Plan goodShot;
    goodShot.action = Action::Fire;
    goodShot.value = 50;
    struct Case {
        const char* name;
        bool clockLoses;
        int secondsLeft;
        Vec3 chainBall;
        bool taken;
    };
    const Vec3 bonus{0, 1};
    // The cannon is at (0, -2.3) and the bonus at (0, 1), so the shot goes straight up along x =
    // 0. A ball at (0, -0.5) lies on that line, while one at (4, 2.5) is far to its side.
    const Case cases[] = {
        {"short of time, clear line", true, 8, {4, 2.5f}, true},
        {"plenty of time, a good chain shot", true, 60, {4, 2.5f}, false},
        {"a chain ball in the way", true, 8, {0, -0.5f}, false},
        {"a clock that wins", false, 8, {4, 2.5f}, false},
    };
    for (const Case& c : cases) {
        FieldView v = View(c.chainBall);
        v.gadgets.clockLoses = c.clockLoses;
        v.gadgets.secondsLeft = c.secondsLeft;
        v.gadgets.timeBonuses = {bonus};
        auto plan = GadgetMoves::TimeBonusShot(v, goodShot);
        EXPECT_EQ(plan.has_value(), c.taken) << c.name;
        if (plan) {
            EXPECT_EQ(plan->action, Action::Fire);
            EXPECT_EQ(plan->expected, bonus);
        }
    }
}

TEST(GadgetMoves, ABurningIceBombIsShotWhenNoChainBallStandsInFront) {
    struct Case {
        const char* name;
        Vec3 chainAt;
        bool burning;
        bool shot;
    };
    // The blocking ball's centre is 0.3 to the left of the straight line from the cannon to the
    // bomb, so the check has to allow for the width of the balls and not just for centres on the
    // line.
    const Case cases[] = {
        {"clear line", {-4, 2.5f}, true, true},
        {"a chain ball in front", {-0.3f, -0.5f}, true, false},
        {"no bomb burning", {-4, 2.5f}, false, false},
    };
    for (const Case& c : cases) {
        FieldView v = View(c.chainAt);
        if (c.burning) v.gadgets.iceBomb = Vec3(0, 1.0f);
        std::optional<ShotPlanner::Plan> plan = GadgetMoves::IceBombShot(v);
        EXPECT_EQ(plan.has_value(), c.shot) << c.name;
        if (plan) {
            EXPECT_EQ(plan->action, Action::Fire) << c.name;
            EXPECT_EQ(plan->expected, Vec3(0, 1.0f)) << c.name;
        }
    }
}

}  // namespace

/*
 * Checks when GadgetMoves presses the ultimate and when it spends a shot on a time bonus. View
 * makes a field with a single chain of one ball, and each case then fills in the gadget fields it
 * is about. Both functions return an optional: empty means the move is not made, otherwise it
 * holds the point to press or the plan to fire.
 */
#include <gtest/gtest.h>

#include "play/GadgetMoves.h"

namespace {

using Action = ShotPlanner::Plan::Action;

// The launcher at the bottom, aiming freely; one chain ball `toHole` from its hole, at `at`.
FieldView View(Vec3 at, float toHole) {
    FieldView v;
    v.cannon = {0, -2.3f};
    v.current = SphereKind::Sphere1;
    FieldView::Ball ball;
    ball.position = at;
    ball.distanceToHole = toHole;
    v.chains.push_back({{ball}});
    return v;
}

TEST(GadgetMoves, TheUltimateIsPressedOnlyWhenChargedAndAChainIsNearItsHole) {
    struct Case {
        bool charged;
        float toHole;
        SphereKind inHand;
        bool pressed;
    };
    // Each row after the first changes one thing from it: the charge, the distance to the hole, or
    // the ball in hand.
    const Case cases[] = {
        {true, 3, SphereKind::Sphere1, true},
        {false, 3, SphereKind::Sphere1, false},
        {true, GadgetMoves::kUltimateDanger + 5, SphereKind::Sphere1, false},
        // A special ball in hand is not thrown away for it.
        {true, 3, SphereKind::Bomb, false},
        {true, 3, SphereKind::Ultimate, false},
    };
    for (const Case& c : cases) {
        FieldView v = View({3, 2}, c.toHole);
        v.current = c.inHand;
        v.gadgets.ultimate = true;
        v.gadgets.ultimateCharged = c.charged;
        v.gadgets.ultimateButton = {-5, -2.8f};
        std::optional<Vec3> press = GadgetMoves::UltimatePress(v);
        EXPECT_EQ(press.has_value(), c.pressed) << c.charged << " " << c.toHole;
        if (press) EXPECT_EQ(*press, v.gadgets.ultimateButton);
    }
}

TEST(GadgetMoves, AFreeTimeBonusIsTakenWhenTimeIsShortOnALevelTheClockLoses) {
    ShotPlanner::Plan goodShot;
    // The chain shot that the bonus has to compete with.
    goodShot.action = Action::Fire;
    goodShot.value = 50;
    struct Case {
        const char* name;
        bool clockLoses;
        int secondsLeft;
        Vec3 chainBall;
        bool taken;
    };
    // Straight above the launcher at (0, -2.3). A chain ball at (0, -0.5) is therefore on the line
    // of fire, while one at (4, 2.5) is well to the side.
    const Vec3 bonus{0, 1};
    const Case cases[] = {
        {"short of time, clear line", true, 8, {4, 2.5f}, true},
        {"plenty of time, a good chain shot", true, 60, {4, 2.5f}, false},
        {"a chain ball in the way", true, 8, {0, -0.5f}, false},
        {"a clock that wins", false, 8, {4, 2.5f}, false},
    };
    for (const Case& c : cases) {
        FieldView v = View(c.chainBall, 20);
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

}  // namespace

#include <gtest/gtest.h>

#include "platform/Input.h"

// Two devices may hold one action (a key and the pad's d-pad): it is pressed once, held while
// either holds it, and a release never pressed (a key held as the window opened) changes nothing.
TEST(InputActions, PressHoldAndReleaseAcrossDevices) {
    Input in;
    in.ActionUp(Action::Left);
    in.BeginStep();
    EXPECT_FALSE(in.ActionHeld(Action::Left));

    in.ActionDown(Action::Left);
    in.BeginStep();
    EXPECT_TRUE(in.ActionPressedThisStep(Action::Left));
    EXPECT_EQ(in.ActionHeldSteps(Action::Left), 1);

    in.ActionDown(Action::Left);
    in.BeginStep();
    EXPECT_FALSE(in.ActionPressedThisStep(Action::Left)) << "the second holder is no new press";
    EXPECT_EQ(in.ActionHeldSteps(Action::Left), 2);

    in.ActionUp(Action::Left);
    in.BeginStep();
    EXPECT_TRUE(in.ActionHeld(Action::Left)) << "the other device still holds it";
    in.ActionUp(Action::Left);
    in.BeginStep();
    EXPECT_FALSE(in.ActionHeld(Action::Left));
    EXPECT_EQ(in.ActionHeldSteps(Action::Left), 0);
    EXPECT_FALSE(in.ActionHeld(Action::Right));
}

// A tap within one step still presses and holds for that step, so it moves the aim once.
TEST(InputActions, ATapInsideOneStepCountsOnceAndTheBackActionIsTheBackKey) {
    Input in;
    in.ActionDown(Action::Fire);
    in.ActionUp(Action::Fire);
    in.ActionDown(Action::Back);
    in.ActionUp(Action::Back);
    in.BeginStep();
    EXPECT_TRUE(in.ActionPressedThisStep(Action::Fire));
    EXPECT_EQ(in.ActionHeldSteps(Action::Fire), 1);
    EXPECT_TRUE(in.BackPressedThisStep());
    in.ActionDown(Action::Fire);
    in.ActionUp(Action::Fire);
    in.BeginStep();
    EXPECT_TRUE(in.ActionPressedThisStep(Action::Fire)) << "taps in steps one after another";
    EXPECT_EQ(in.ActionHeldSteps(Action::Fire), 1);
    in.BeginStep();
    EXPECT_FALSE(in.ActionPressedThisStep(Action::Fire));
    EXPECT_EQ(in.ActionHeldSteps(Action::Fire), 0);
    EXPECT_FALSE(in.BackPressedThisStep());
}

TEST(InputActions, KeysAndPadButtonsAreBoundByName) {
    struct Case {
        const char* name;
        bool pad;
        std::optional<Action> action;
    };
    const Case cases[] = {
        {"left", false, Action::Left},   {"a", false, Action::Left},
        {"d", false, Action::Right},     {"space", false, Action::Fire},
        {"tab", false, Action::Swap},    {"s", false, Action::Swap},
        {"p", false, Action::Pause},     {"return", false, Action::Confirm},
        {"escape", false, Action::Back}, {"f12", false, std::nullopt},
        {"a", true, Action::Fire},       {"b", true, Action::Cancel},
        {"start", true, Action::Pause},  {"dpleft", true, Action::Left},
        {"space", true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pad ? ActionForPadButton(c.name) : ActionForKey(c.name), c.action) << c.name;
    }
}

#include <gtest/gtest.h>

#include "shell/ui/KeyFocus.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiFixture.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiSlider.h"

namespace {

// A row of three buttons, the middle one the screen's main button.
struct FocusFixture : UiFixture {
    KeyFocus* focus = nullptr;
    UiButton* buttons[3] = {};
    int clicks[3] = {};
    FocusFixture() {
        // Literal names: GCC 12 at -O3 misreads "b" + std::to_string(i) as an overflow.
        const char* names[3] = {"b0", "b1", "b2"};
        for (int i = 0; i < 3; ++i) {
            buttons[i] = &Add(names[i], {-2.f + 2.f * i, 0, 0}, UiLayers::kHud);
            buttons[i]->onClick.Subscribe([this, i] { ++clicks[i]; });
        }
        buttons[1]->mainButton = true;
        focus = &scene().CreateObject("focus").AddComponent<KeyFocus>();
        engine.Step();
    }
    UiButton& Add(const std::string& name, Vec3 at, int layer) {
        Object& o = scene().CreateObject(name);
        o.localPosition = at;
        auto& b = o.AddComponent<UiButton>();
        b.size = {1, 0.6f, 0};
        b.layer = layer;
        return b;
    }
    void Tap(Action a) {
        engine.input().ActionDown(a);
        engine.input().ActionUp(a);
        engine.Step();
    }
};

TEST(KeyFocus, TheFirstKeyShowsTheMainButtonAndTheNextOnesMoveThatWay) {
    FocusFixture f;
    EXPECT_FALSE(f.focus->Shown());
    f.Tap(Action::Right);
    EXPECT_TRUE(f.focus->Shown());
    EXPECT_EQ(f.focus->Focused(), f.buttons[1]);
    f.Tap(Action::Right);
    EXPECT_EQ(f.focus->Focused(), f.buttons[2]);
    f.Tap(Action::Right);
    EXPECT_EQ(f.focus->Focused(), f.buttons[2]) << "nothing further right";
    f.Tap(Action::Left);
    f.Tap(Action::Left);
    EXPECT_EQ(f.focus->Focused(), f.buttons[0]);
    f.Tap(Action::Confirm);
    EXPECT_EQ(f.clicks[0], 1);
    EXPECT_EQ(f.clicks[1], 0);
}

TEST(KeyFocus, EnterAloneAnswersWithTheMainButtonAndSpaceFirstShowsTheFocus) {
    FocusFixture f;
    f.Tap(Action::Fire);
    EXPECT_EQ(f.clicks[1], 0);
    EXPECT_TRUE(f.focus->Shown());
    f.Tap(Action::Fire);
    EXPECT_EQ(f.clicks[1], 1);

    FocusFixture g;
    g.Tap(Action::Confirm);
    EXPECT_EQ(g.clicks[1], 1);
}

// The key that pressed a button is spent: nothing after the focus in the step sees it, and a
// hold goes on being spent until it is let go.
TEST(KeyFocus, APressThatClickedIsHiddenFromLaterReadersUntilLetGo) {
    FocusFixture f;
    f.Tap(Action::Right);
    Input& in = f.engine.input();
    in.ActionDown(Action::Confirm);
    f.engine.Step();
    EXPECT_EQ(f.clicks[1], 1);
    EXPECT_FALSE(in.ActionPressedThisStep(Action::Confirm));
    f.engine.Step();
    EXPECT_FALSE(in.ActionHeld(Action::Confirm));
    in.ActionUp(Action::Confirm);
    f.engine.Step();
    in.ActionDown(Action::Confirm);
    in.BeginStep();
    EXPECT_TRUE(in.ActionPressedThisStep(Action::Confirm)) << "a new press is live again";
}

TEST(KeyFocus, OverADialogOnlyItsButtonsAreInReachAndTheMouseHidesTheRing) {
    FocusFixture f;
    f.Tap(Action::Right);
    UiButton& ok = f.Add("ok", {0, -1.5f, 0}, UiLayers::kDialog);
    int okClicks = 0;
    ok.onClick.Subscribe([&] { ++okClicks; });
    f.engine.Step();
    EXPECT_EQ(f.focus->Focused(), &ok);
    f.Tap(Action::Up);
    f.Tap(Action::Left);
    EXPECT_EQ(f.focus->Focused(), &ok) << "the buttons under the dialog are out of reach";
    f.Tap(Action::Confirm);
    EXPECT_EQ(okClicks, 1);
    f.engine.input().PointerMoved(10, 10);
    f.engine.Step();
    EXPECT_FALSE(f.focus->Shown());
}

// A held arrow moves the focus once, then again after a pause, then steadily.
TEST(KeyFocus, AHeldArrowRepeatsAfterAPause) {
    FocusFixture f;
    f.Tap(Action::Left);  // shows the ring on the main button
    f.Tap(Action::Left);
    ASSERT_EQ(f.focus->Focused(), f.buttons[0]);
    f.engine.input().ActionDown(Action::Right);
    f.engine.Step();
    EXPECT_EQ(f.focus->Focused(), f.buttons[1]);
    f.engine.Steps(10);
    EXPECT_EQ(f.focus->Focused(), f.buttons[1]) << "still in the pause before repeating";
    f.engine.RunFor(0.5f);
    EXPECT_EQ(f.focus->Focused(), f.buttons[2]);
}

// The settings' sliders sit among the switches: the arrows reach them, and left and right
// then move the knob instead of the focus.
TEST(KeyFocus, ASliderIsReachedAndLeftAndRightMoveItsKnob) {
    FocusFixture f;
    Object& o = f.scene().CreateObject("slider");
    o.localPosition = {0, -1.5f, 0};
    auto& slider = o.AddComponent<UiSlider>();
    slider.size = {3, 0.4f, 0};
    slider.layer = UiLayers::kHud;
    slider.SetValue(0.5f);
    std::vector<float> told;
    slider.onChange = [&told](float v) { told.push_back(v); };
    f.engine.Step();

    f.Tap(Action::Down);  // shows the ring on the main button
    f.Tap(Action::Down);
    ASSERT_EQ(f.focus->Focused(), &slider);
    f.Tap(Action::Right);
    f.Tap(Action::Right);
    f.Tap(Action::Left);
    EXPECT_EQ(f.focus->Focused(), &slider) << "left and right are the slider's";
    EXPECT_FLOAT_EQ(slider.Value(), 0.51f);
    EXPECT_EQ(told, (std::vector<float>{0.51f, 0.52f, 0.51f}));

    // Held, the knob runs after the same pause as a held arrow, to the end and no further.
    f.engine.input().ActionDown(Action::Left);
    f.engine.Steps(10);
    EXPECT_FLOAT_EQ(slider.Value(), 0.50f);
    f.engine.RunFor(2.f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.f);
    f.engine.input().ActionUp(Action::Left);
    f.engine.Step();

    // Enter on a slider answers with the main button; up leaves the slider.
    f.Tap(Action::Confirm);
    EXPECT_EQ(f.clicks[1], 1);
    f.Tap(Action::Up);
    EXPECT_EQ(f.focus->Focused(), f.buttons[1]);
    EXPECT_FLOAT_EQ(slider.Value(), 0.f);
}

}  // namespace

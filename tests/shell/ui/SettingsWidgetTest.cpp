/*
 * Drives a slider, a two-state switch and a text label through a headless engine and checks what
 * each reports, stores or draws. Slider events go in as world points, are turned into pixels and
 * are followed by a step, so a value is read only after the slider has seen the event. The switch
 * reaches its setting through two callbacks around a local bool. The label is drawn into a command
 * list, from which its height is read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "shell/prefs/Preferences.h"
#include "shell/ui/SettingSwitch.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiFixture.h"
#include "shell/ui/UiSlider.h"
#include "shell/ui/UiText.h"

namespace {
// The change callback captures this, so a fixture must stay where it was built and not be copied
// or moved.
struct SliderFixture {
    UiFixture f;
    UiSlider* slider = nullptr;
    std::vector<float> heard;

    // A 4-unit slider centred on the origin: x = -2 is 0 %, x = 2 is 100 %.
    SliderFixture() {
        Object& o = f.scene().CreateObject("slider");
        slider = &o.AddComponent<UiSlider>();
        slider->size = {4, 0.5f};
        slider->SetValue(0.5f);
        // Attached after SetValue, so the starting 0.5 cannot turn up in heard.
        slider->onChange = [this](float v) { heard.push_back(v); };
        f.engine.Step();
    }
    // The event is passed as a member pointer, so press, move and release share one conversion.
    // Each call steps once, so the slider meets the events one at a time.
    void Pointer(Vec3 world, void (Input::*event)(float, float)) {
        Vec3 px = f.engine.camera().WorldToScreen(world);
        (f.engine.input().*event)(px.x, px.y);
        f.engine.Step();
    }
};
}  // namespace

TEST(UiSlider, DragFollowsThePointerInWholeStepsAndStopsAtTheEnds) {
    SliderFixture s;
    // On a track from -2 to 2, x = 1 is (1 + 2) / 4 = 0.75.
    s.Pointer({1, 0}, &Input::PointerDown);  // a press anywhere on it jumps there
    EXPECT_FLOAT_EQ(s.slider->Value(), 0.75f);
    s.Pointer({1, 0}, &Input::PointerMoved);   // standing still says nothing new
    s.Pointer({-9, 3}, &Input::PointerMoved);  // dragged past the end, off the slider
    EXPECT_FLOAT_EQ(s.slider->Value(), 0.f);
    s.Pointer({-9, 3}, &Input::PointerUp);
    s.Pointer({2, 0}, &Input::PointerMoved);  // released: moving no longer drags
    EXPECT_EQ(s.heard, (std::vector<float>{0.75f, 0.f}));
    EXPECT_FALSE(s.slider->IsDragging());
}

TEST(UiSlider, APressBesideItDoesNotDragAndNudgesClamp) {
    SliderFixture s;
    s.Pointer({0, 2}, &Input::PointerDown);
    // The pointer is still down and now crosses the slider, but the press began at y = 2, outside
    // its height of 0.5, so no drag may start.
    s.Pointer({1.5f, 0}, &Input::PointerMoved);
    EXPECT_FLOAT_EQ(s.slider->Value(), 0.5f);
    EXPECT_TRUE(s.heard.empty());
    s.slider->Nudge(80);
    EXPECT_FLOAT_EQ(s.slider->Value(), 1.f);
    s.slider->Nudge(1);  // already at the end: nothing to tell
    EXPECT_EQ(s.heard.size(), 1u);
    // NaN compares false with everything, so range checks alone could let it through; the value
    // must still be 1 afterwards.
    s.slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.slider->Value(), 1.f);
}

TEST(SettingSwitch, ShowsTheStoredStateInWordsAndWritesEveryClick) {
    UiFixture f;
    bool stored = true;
    Object& o = f.scene().CreateObject("switch");
    auto& button = o.AddComponent<UiButton>();
    button.size = {1, 0.5f};
    Object& label = f.scene().CreateObject("label");
    label.SetParent(&o, false);
    auto& text = label.AddComponent<UiText>();
    auto& toggle = o.AddComponent<SettingSwitch>();
    // The callbacks and the label are in place before the first step, which already writes "On".
    toggle.read = [&] { return stored; };
    toggle.write = [&](bool on) { stored = on; };
    toggle.stateText = &text;
    f.engine.Step();
    EXPECT_EQ(text.text, "On");
    f.Tap(Vec3{0, 0});
    EXPECT_FALSE(stored);
    EXPECT_EQ(text.text, "Off");
    f.Tap(Vec3{0, 0});
    EXPECT_TRUE(stored);
    EXPECT_EQ(text.text, "On");
}

TEST(UiText, FinePrintStaysReadableOnASmallWindowAndScalesWithItsObject) {
    UiFixture f;
    Object& o = f.scene().CreateObject("label");
    auto& label = o.AddComponent<UiText>();
    label.text = "fits any colour";
    auto drawnHeight = [&] {
        DrawList out;
        label.Draw(out);
        return out.Commands().empty() ? 0.f : out.Commands().back().textSize;
    };
    Camera& camera = f.engine.camera();
    // The view is 2 * orthographicSize units high, so at 600 pixels one pixel is 8.52 / 600 =
    // 0.0142 units. Text of 0.16 would be about 11 pixels and is raised to 13, or 0.185 units;
    // text of 0.3 is about 21 pixels and stays.
    const struct {
        int width, height;
        float orthographicSize, textSize, expected;
    } cases[] = {
        {1136, 640, 3.2f, 0.3f, 0.3f},               // large enough: as written
        {800, 600, 4.26f, 0.16f, 13 * 8.52f / 600},  // fine print on 800 x 600: 13 pixels
        {800, 600, 4.26f, 0.3f, 0.3f},
    };
    for (const auto& c : cases) {
        camera.screenWidth = c.width;
        camera.screenHeight = c.height;
        camera.orthographicSize = c.orthographicSize;
        label.textSize = c.textSize;
        EXPECT_NEAR(drawnHeight(), c.expected, 1e-4f) << c.width << " " << c.textSize;
    }
    // Half of 0.3 is 0.15, below the 13-pixel height of 0.185. The minimum therefore applies to
    // the size as written and the object's scale comes after it, so growing text is not held at
    // the minimum.
    o.localScale = {0.5f, 0.5f, 1};  // a dialog halfway through growing in
    EXPECT_NEAR(drawnHeight(), 0.15f, 1e-4f);
}

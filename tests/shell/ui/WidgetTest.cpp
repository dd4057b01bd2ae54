/*
 * Checks how clicks are routed to buttons and how the simple widgets respond to settings, text and
 * screen shape. Pointer input is queued in pixels, and the following step lets the router find the
 * topmost element and the button take the press or release. A click needs both halves on the same
 * button, so the tests slip overlays, cancelled presses and other engines in between. Text
 * wrapping, button looks and aspect rules are called directly and need no step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/sound/Music.h"
#include "shell/sound/MusicToggle.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundToggle.h"
#include "shell/ui/AspectCorrection.h"
#include "shell/ui/ButtonLook.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/Tabs.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiFixture.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiText.h"

namespace {
// The counter is kept by pointer, so it must live as long as the button can be clicked. A null
// pointer leaves the button without a counter.
UiButton& MakeButton(Scene& s, Vec3 at, int layer, int* clicks) {
    Object& o = s.CreateObject("button");
    o.localPosition = at;
    auto& b = o.AddComponent<UiButton>();
    b.size = {1, 0.5f};
    b.layer = layer;
    if (clicks) b.onClick.Subscribe([clicks] { ++*clicks; });
    return b;
}

// Press and Release are the two halves of a tap, so a test can act while the pointer is down. Each
// steps the engine, since the button sees the event only during a step.
void Press(UiFixture& f, Vec3 world) {
    Vec3 px = f.engine.camera().WorldToScreen(world);
    f.engine.input().PointerDown(px.x, px.y);
    f.engine.Step();
}
void Release(UiFixture& f, Vec3 world) {
    Vec3 px = f.engine.camera().WorldToScreen(world);
    f.engine.input().PointerUp(px.x, px.y);
    f.engine.Step();
}
}  // namespace

TEST(UiButton, AClickIsAPressAndAReleaseOverTheSameButton) {
    UiFixture f;
    int a = 0, b = 0;
    // The buttons are 1 wide and their centres 2 apart, so they span -0.5..0.5 and 1.5..2.5 and no
    // point lies on both.
    MakeButton(f.scene(), {0, 0}, UiLayers::kHud, &a);
    MakeButton(f.scene(), {2, 0}, UiLayers::kHud, &b);
    f.engine.Step();
    f.Tap(Vec3{0, 0});
    EXPECT_EQ(a, 1);
    Press(f, {0, 0});
    Release(f, {2, 0});
    EXPECT_EQ(a, 1) << "released over another button";
    EXPECT_EQ(b, 0) << "pressed elsewhere";
    Press(f, {0, 0});
    f.engine.Steps(10);
    // Off the centre but within the half size of 0.5 by 0.25, so it still counts as over the
    // button.
    Release(f, {0.3f, 0.1f});
    EXPECT_EQ(a, 2) << "a long press still clicks once";
    f.engine.Steps(5);
    EXPECT_EQ(a, 2);
}

TEST(UiButton, OnlyTheTopmostButtonUnderThePointerGetsTheClick) {
    UiFixture f;
    int below = 0, above = 0;
    MakeButton(f.scene(), {0, 0}, UiLayers::kHud, &below);
    UiButton& top = MakeButton(f.scene(), {0, 0}, UiLayers::kDialog, &above);
    f.engine.Step();
    f.Tap(Vec3{0, 0});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // A dimming overlay that catches the pointer shields what is under it.
    top.object().SetActive(false);
    Object& shade = f.scene().CreateObject("shade");
    auto& img = shade.AddComponent<UiImage>();
    img.size = {20, 20};
    img.layer = UiLayers::kDialogOverlay;
    img.blocksPointer = true;
    f.engine.Step();
    f.Tap(Vec3{0, 0});
    // The dialog button is inactive by now, so only the shade can be keeping the click from the
    // lower button.
    EXPECT_EQ(below, 0);
    // Disabling the image is enough to let clicks through; its object stays active.
    img.enabled = false;
    f.Tap(Vec3{0, 0});
    EXPECT_EQ(below, 1);
}

// The element on top is worked out once per step, but an overlay shown in the middle of a step
// still shields the buttons that update after it, as it would on screen.
TEST(UiButton, AnOverlayShownDuringTheStepShieldsTheButtonsThatUpdateLater) {
    // Asks the router for the topmost element before the overlay appears, so an answer kept for
    // the whole step would be out of date when the button updates.
    struct AskFirst : Component {
        void Update() override {
            Input& in = engine().input();
            PointerRouter::TopmostAt(scene(),
                                     engine().camera().ScreenToWorld(in.PointerX(), in.PointerY()));
        }
    };
    // Shows the overlay within the very step that carries the press, not one step later.
    struct ShowOnPress : Component {
        Object* overlay = nullptr;
        void Update() override {
            if (engine().input().PointerPressedThisStep()) overlay->SetActive(true);
        }
    };
    UiFixture f;
    // The order of creation matters: the asker, the opener and then the button must update in that
    // order, so that the overlay appears after the first question and before the button looks.
    f.scene().CreateObject("asks").AddComponent<AskFirst>();
    Object& shade = f.scene().CreateObject("shade");
    auto& img = shade.AddComponent<UiImage>();
    img.size = {20, 20};
    img.layer = UiLayers::kDialogOverlay;
    img.blocksPointer = true;
    shade.SetActive(false);
    f.scene().CreateObject("opener").AddComponent<ShowOnPress>().overlay = &shade;
    int clicks = 0;
    UiButton& button = MakeButton(f.scene(), {0, 0}, UiLayers::kHud, &clicks);
    f.engine.Step();
    Press(f, {0, 0});
    // The press itself is refused, so the release has nothing to complete even though it lands on
    // the same point.
    EXPECT_FALSE(button.IsPressed());
    Release(f, {0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST(UiButton, NotInteractableOrDraggedAwayMeansNoClick) {
    UiFixture f;
    int clicks = 0;
    UiButton& b = MakeButton(f.scene(), {0, 0}, UiLayers::kHud, &clicks);
    f.engine.Step();
    b.interactable = false;
    f.Tap(Vec3{0, 0});
    EXPECT_EQ(clicks, 0);
    b.interactable = true;
    Press(f, {0, 0});
    EXPECT_TRUE(b.IsPressed());
    // The pointer is still down and the release will be over the same button, so only the
    // cancelled press can explain the missing click. The next tap works again, as the cancel
    // covers one press only.
    PointerRouter::CancelPress(f.engine);
    Release(f, {0, 0});
    EXPECT_EQ(clicks, 0) << "a drag took the press";
    f.Tap(Vec3{0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(UiButton, ADragInAnotherRunLeavesThisRunsPressAlone) {
    UiFixture f;
    UiFixture other;
    int clicks = 0;
    MakeButton(f.scene(), {0, 0}, UiLayers::kHud, &clicks);
    f.engine.Step();
    Press(f, {0, 0});
    // The cancel goes to the other engine. Were the pressed button shared between engines, this
    // would lose the click here.
    PointerRouter::CancelPress(other.engine);
    Release(f, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(UiText, WrapsAtWordsAndNeverStartsALineWithALoneMark) {
    // The headless renderer measures 0.55 of the height per character: 10 characters at size
    // 0.2 take 1.1 units.
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // At size 0.2 a character takes 0.11 units. "one two three" would need 1.43 and breaks, while
    // "three four" needs just 1.1 and fits. "replay the ?" needs 1.32 but stays whole, since the
    // mark would otherwise stand alone on the next line. A width of 0 means no wrapping, and a
    // newline breaks even where there is room.
    const Case cases[] = {
        {"short", 0, {"short"}},
        {"one two three four", 1.1f, {"one two", "three four"}},
        {"replay the ?", 1.1f, {"replay the ?"}},
        {"play on ! go", 0.9f, {"play on !", "go"}},
        {"first\nsecond", 5, {"first", "second"}},
    };
    for (const Case& c : cases) {
        UiFixture f;
        auto& label = f.scene().CreateObject("label").AddComponent<UiText>();
        label.textSize = 0.2f;
        label.maxWidth = c.maxWidth;
        label.SetText(c.text);
        EXPECT_EQ(label.Lines(), c.lines) << c.text;
    }
}

TEST(ButtonLook, TheTwoLooksSwapPicturesColourAndClickability) {
    UiFixture f;
    Object& o = f.scene().CreateObject("level");
    auto& button = o.AddComponent<UiButton>();
    auto& label = o.AddComponent<UiText>();
    auto& lock = f.scene().CreateObject("lock", &o).AddComponent<UiImage>();
    auto& look = o.AddComponent<ButtonLook>();
    look.button = &button;
    look.buttonText = &label;
    look.images = {&lock};
    // An empty texture id stands for no picture: in that look the image is disabled, not drawn
    // without a texture.
    look.activeSprites = {TextureId{}};
    look.inactiveSprites = {TextureId::Named("lock")};
    look.activeTextColor = {1, 2, 3};
    look.inactiveTextColor = {4, 5, 6};
    // The inactive look comes first, so the active one then has to undo each change: clickability,
    // colour and the shown lock.
    look.SetActiveSprite(false);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(label.color, Color(4, 5, 6));
    EXPECT_EQ(lock.texture, TextureId::Named("lock"));
    EXPECT_TRUE(lock.enabled);
    look.SetActiveSprite(true);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(label.color, Color(1, 2, 3));
    EXPECT_FALSE(lock.enabled) << "no picture in the active look";
    look.SetText("7");
    EXPECT_EQ(label.text, "7");
}

TEST(Toggles, MusicAndSoundButtonsFollowAndFlipTheirStoredSettings) {
    UiFixture f;
    // Only music is stored here, and with no player in the scene. Sound stays unset after the
    // fixture cleared the preferences, so its toggle shows the default, which is on.
    Music::SetEnabled(f.engine, false, false);
    Object& m = f.scene().CreateObject("music");
    m.AddComponent<UiButton>();
    auto& musicToggle = m.AddComponent<MusicToggle>();
    Object& s = f.scene().CreateObject("sound");
    // Moved aside so that a tap on one toggle does not land on the other.
    s.localPosition = {2, 0};
    s.AddComponent<UiButton>();
    auto& soundToggle = s.AddComponent<SoundToggle>();
    f.engine.Step();
    EXPECT_FALSE(musicToggle.isOn) << "read on the first frame";
    EXPECT_TRUE(soundToggle.isOn);
    f.Tap(m);
    EXPECT_TRUE(musicToggle.isOn);
    EXPECT_TRUE(Music::IsEnabled());
    f.Tap(s);
    EXPECT_FALSE(soundToggle.isOn);
    EXPECT_FALSE(Sound::IsEnabled());
    f.Tap(s);
    EXPECT_TRUE(Sound::IsEnabled());
}

TEST(Tabs, StartsOnTheFirstShownTabAndShowsExactlyOneContent) {
    UiFixture f;
    std::vector<Object*> contents;
    auto& tabs = f.scene().CreateObject("tabs").AddComponent<Tabs>();
    for (int i = 0; i < 3; ++i) {
        contents.push_back(&f.scene().CreateObject("content"));
        // Only the middle content is active before the first step, so the tabs must start on index
        // 1 and not on 0.
        contents.back()->SetActive(i == 1);
        tabs.tabButtons.emplace_back(&f.scene().CreateObject("tab"));
        tabs.tabContents.emplace_back(contents.back());
    }
    f.engine.Step();
    EXPECT_EQ(tabs.currentTab, 1);
    tabs.SetCurrentTab(2);
    EXPECT_EQ(tabs.currentTab, 2);
    // No step has run since SetCurrentTab, so it must switch the contents itself.
    EXPECT_FALSE(contents[0]->IsActiveSelf());
    EXPECT_FALSE(contents[1]->IsActiveSelf());
    EXPECT_TRUE(contents[2]->IsActiveSelf());
}

TEST(AspectCorrection, RulesFollowTheScreenRatio) {
    using Kind = AspectCorrection::Kind;
    struct Case {
        Kind kind;
        int w, h;
        bool changes;
        Vec3 position;  // design pixels
    };
    // A position that no rule in the table produces, so an untouched one can be told from a
    // corrected one.
    const Vec3 keep{12, 34};
    // Header kinds go by width over height, Logo by height over width. The header moves to x = 110
    // at 2340 / 1080 = 2.17, and to 59 at both 2.00 and 2.10. At 1.78 and 1.68 no rule applies, so
    // Apply returns false and leaves the position alone.
    for (Case c : {Case{Kind::HomeHeader, 2340, 1080, true, {110, 163}},
                   Case{Kind::HomeHeader, 1920, 1080, false, keep},
                   Case{Kind::HomeHeader, 2100, 1000, true, {59, 163}},  // 2.10
                   Case{Kind::HomeHeader, 2000, 1000, true, {59, 163}},  // 2.00
                   Case{Kind::HomeHeader, 1024, 768, true, {-78, 163}},  // 1.33
                   Case{Kind::HomeHeader, 1680, 1000, false, keep},      // 1.68
                   Case{Kind::HomeHeaderLeft, 2000, 1000, true, {-595, 15}},
                   Case{Kind::HomeHeaderLeft, 1600, 1000, true, {-427, 15}},
                   Case{Kind::HomeHeaderLeft, 1920, 1080, false, keep},
                   Case{Kind::HomeFooter, 1080, 2340, true, {0, -600}},
                   Case{Kind::Logo, 1080, 2160, true, {0, 420}},
                   Case{Kind::HomeButtons, 1080, 2160, true, {-191, -460}},
                   Case{Kind::MapFooter, 1080, 2160, true, {-119, 340}},
                   Case{Kind::MapFooter, 1080, 1920, false, keep}}) {
        // Apply works in units of 100 design pixels, so the position is divided on the way in and
        // multiplied on the way out. It starts afresh for each case, because Apply changes it in
        // place.
        Vec3 pos = keep / 100.f, scale{1, 1, 1};
        EXPECT_EQ(AspectCorrection::Apply(c.kind, c.w, c.h, pos, scale), c.changes)
            << c.w << "x" << c.h;
        EXPECT_NEAR(pos.x * 100, c.position.x, 1e-3);
        EXPECT_NEAR(pos.y * 100, c.position.y, 1e-3);
    }
    Vec3 pos, scale{1, 1, 1};
    // The background is corrected through its scale: at 2160 / 1080 = 2 its height is stretched to
    // 1.2.
    EXPECT_TRUE(AspectCorrection::Apply(Kind::HomeBackground, 1080, 2160, pos, scale));
    EXPECT_FLOAT_EQ(scale.y, 1.2f);
    // 2.005 rounds to 2.00 (half to even), 2.015 to 2.02: both within the 2.0 band.
    EXPECT_DOUBLE_EQ(AspectCorrection::Ratio(Kind::Logo, 1000, 2005), 2.0);
    EXPECT_DOUBLE_EQ(AspectCorrection::Ratio(Kind::Logo, 1000, 2015), 2.02);
}

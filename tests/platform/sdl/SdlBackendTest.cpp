#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/PngDecode.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRender.h"
#include "platform/sdl/SdlWindow.h"

namespace {
const Color kRed(230, 20, 20);
const Color kBlue(20, 40, 230);
const Color kGreen(20, 200, 40);

// A small offscreen window whose camera maps one world unit to 100 pixels.
class SdlRenderTest : public testing::Test {
protected:
    void SetUp() override {
        SdlWindow::Options options;
        options.width = 320;
        options.height = 180;
        // The software renderer draws the same pictures and keeps GPU drivers, and the
        // leaks the sanitizers find in them, out of the tests.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_ = SdlWindow::Open(options);
        ASSERT_TRUE(window_) << "no SDL video (set SDL_VIDEODRIVER=offscreen)";
        render_ = SdlRender::Create(window_->handle(), {.vsync = false});
        ASSERT_TRUE(render_);
        camera_.screenWidth = render_->OutputWidth();
        camera_.screenHeight = render_->OutputHeight();
        camera_.orthographicSize = camera_.screenHeight / 200.f;
    }

    Image Draw(const DrawList& list) {
        render_->Present(list, camera_);
        return render_->Capture();
    }
    // The pixel under a world point.
    Color At(const Image& frame, float wx, float wy) const {
        Vec3 s = camera_.WorldToScreen({wx, wy});
        return frame.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static bool Near(Color a, Color b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // A square texture: upper half red, lower half blue.
    static Image TwoTone() {
        Image image(16, 16, kRed);
        for (int y = 8; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                image.At(x, y) = kBlue;
        }
        return image;
    }

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRender> render_;
    Camera camera_;
};
}  // namespace

TEST_F(SdlRenderTest, MissingTextureDrawsARoundSpotOfItsTint) {
    DrawList list;
    list.Sprite(TextureId::Named("no_such_art"), {0, 0}, {0.6f, 0.6f}, 0, kGreen);
    Image frame = Draw(list);
    EXPECT_TRUE(Near(At(frame, 0, 0), kGreen));
    // The corner of the sprite's square lies outside the spot.
    EXPECT_TRUE(Near(At(frame, 0.28f, 0.28f), render_->clearColor));
}

TEST_F(SdlRenderTest, SpritesTurnCounterClockwiseAndTakeTheirTint) {
    render_->AddTexture(TextureId::Named("two_tone"), TwoTone());
    struct Probe {
        float x, y;
        Color expected;
    };
    struct Case {
        float rotation;
        Probe a, b;
    };
    const Case cases[] = {
        {0, {0, 0.25f, kRed}, {0, -0.25f, kBlue}},
        {180, {0, 0.25f, kBlue}, {0, -0.25f, kRed}},
        {90, {-0.25f, 0, kRed}, {0.25f, 0, kBlue}},  // the top swings to the left
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Sprite(TextureId::Named("two_tone"), {0, 0}, {0.8f, 0.8f}, c.rotation);
        Image frame = Draw(list);
        for (const Probe& p : {c.a, c.b}) {
            EXPECT_TRUE(Near(At(frame, p.x, p.y), p.expected))
                << c.rotation << " at " << p.x << "," << p.y;
        }
    }
    DrawList tinted;
    tinted.Sprite(TextureId::Named("two_tone"), {0, 0}, {0.8f, 0.8f}, 0, Color(0, 255, 255));
    Image frame = Draw(tinted);
    EXPECT_TRUE(Near(At(frame, 0, -0.25f), Color(0, kBlue.g, kBlue.b)));
}

TEST_F(SdlRenderTest, LayerThenDepthThenOrderDecideWhatIsOnTop) {
    struct Case {
        const char* what;
        int firstLayer;
        float firstZ;
        int secondLayer;
        float secondZ;
        Color expected;  // first is red, second blue
    };
    const Case cases[] = {
        {"same layer and depth: later wins", 0, 0, 0, 0, kBlue},
        {"higher layer wins though earlier", 2, 0, 1, 0, kRed},
        {"nearer (smaller z) wins", 0, -1, 0, 1, kRed},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Rect({0, 0, c.firstZ}, {1, 1}, kRed, c.firstLayer);
        list.Rect({0, 0, c.secondZ}, {1, 1}, kBlue, c.secondLayer);
        EXPECT_TRUE(Near(At(Draw(list), 0, 0), c.expected)) << c.what;
    }
}

TEST_F(SdlRenderTest, ShapesCoverWhereTheyShouldAndNoMore) {
    DrawList list;
    list.Rect({-1, 0.4f}, {0.6f, 0.4f}, kRed, 0, 0.1f);
    list.RectOutline({1, 0.4f}, {0.6f, 0.6f}, kGreen, 0.06f);
    list.Circle({-1, -0.4f}, 0.2f, kBlue);
    list.Line({0.5f, -0.5f}, {1.3f, -0.5f}, kRed, 0.08f);
    Image frame = Draw(list);
    EXPECT_TRUE(Near(At(frame, -1, 0.4f), kRed));
    EXPECT_TRUE(Near(At(frame, -1.295f, 0.595f), render_->clearColor)) << "rounded corner";
    EXPECT_TRUE(Near(At(frame, 1.27f, 0.4f), kGreen)) << "outline edge";
    EXPECT_TRUE(Near(At(frame, 1, 0.4f), render_->clearColor)) << "outline is hollow";
    EXPECT_TRUE(Near(At(frame, -1, -0.4f), kBlue));
    EXPECT_TRUE(Near(At(frame, -1, -0.65f), render_->clearColor));
    EXPECT_TRUE(Near(At(frame, 0.9f, -0.5f), kRed));
    EXPECT_TRUE(Near(At(frame, 0.9f, -0.6f), render_->clearColor));
}

TEST_F(SdlRenderTest, TextIsDrawnAndMeasured) {
    if (render_->MeasureText("W", 0.3f) <= 0) GTEST_SKIP() << "no fonts installed";
    float one = render_->MeasureText("Score", 0.3f);
    EXPECT_NEAR(render_->MeasureText("Score", 0.6f), one * 2, one * 0.1f);
    EXPECT_GT(render_->MeasureText("Score 1200", 0.3f), one);
    EXPECT_NEAR(render_->MeasureText("Score\nA", 0.3f), one, one * 0.05f) << "widest line counts";

    DrawList list;
    list.Text("Level 12", {0, 0}, 0.4f, kGreen, TextAlign::Left);
    Image frame = Draw(list);
    int lit = 0, leftOfAnchor = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!Near(frame.At(x, y), kGreen, 60)) continue;
            ++lit;
            leftOfAnchor += x < frame.width / 2 - 1;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(leftOfAnchor, 0) << "left-aligned text starts at its anchor";
}

// The backdrop is painted once and copied after that, but every frame must look as if it had
// been drawn with the rest: whatever changes (its commands, its textures, the camera) shows at
// once, and something drawn beneath it stays beneath.
TEST_F(SdlRenderTest, TheBackdropLooksAsIfDrawnWithTheRest) {
    render_->AddTexture(TextureId::Named("two_tone"), TwoTone());
    auto frame = [&](Color back, float cameraX = 0, bool beneath = false) {
        DrawList list;
        list.Backdrop().Rect({0, 0}, {10, 10}, back, 0);
        list.Backdrop().Sprite(TextureId::Named("two_tone"), {1, 0}, {0.8f, 0.8f}, 0, {}, 1);
        list.Circle({-1, 0}, 0.3f, kGreen, 2);
        // Under the backdrop's first command: covered by it when drawn in its place.
        if (beneath) list.Rect({-1.5f, 0.6f}, {0.4f, 0.4f}, kGreen, -1);
        camera_.center.x = cameraX;
        Image image = Draw(list);
        camera_.center.x = 0;
        return image;
    };
    Image first = frame(kRed);
    EXPECT_TRUE(Near(At(first, 0, 0.6f), kRed));
    EXPECT_TRUE(Near(At(first, 1, 0.25f), kRed)) << "the texture's upper half";
    EXPECT_TRUE(Near(At(first, -1, 0), kGreen)) << "the list is drawn over the backdrop";
    Image again = frame(kRed);
    EXPECT_EQ(again.pixels, first.pixels) << "a copied backdrop looks like a drawn one";
    EXPECT_TRUE(Near(At(frame(kRed, 1.0f), 0, -0.25f), kBlue)) << "a moved camera moves it";
    EXPECT_TRUE(Near(At(frame(kBlue), 0, 0.6f), kBlue)) << "a changed backdrop is painted again";
    frame(kRed);
    frame(kRed);  // the second time alike, it is kept as a picture
    Image recoloured(16, 16, kGreen);
    render_->AddTexture(TextureId::Named("two_tone"), recoloured);
    EXPECT_TRUE(Near(At(frame(kRed), 1, 0.25f), kGreen)) << "a replaced texture shows";
    EXPECT_TRUE(Near(At(frame(kRed, 0, true), -1.5f, 0.6f), kRed)) << "beneath stays beneath";
    EXPECT_TRUE(Near(At(frame(kRed), -1.5f, 0.6f), kRed));
}

TEST_F(SdlRenderTest, FramesNotKeptCannotBeReadBack) {
    render_.reset();  // one renderer per window
    auto direct = SdlRender::Create(window_->handle(), {.vsync = false, .keepFrames = false});
    ASSERT_TRUE(direct);
    DrawList list;
    list.Rect({0, 0}, {10, 10}, kBlue);
    direct->Present(list, camera_);
    EXPECT_TRUE(direct->Capture().pixels.empty());
    EXPECT_FALSE(direct->SaveScreenshot(testing::TempDir() + "never.png"));
}

TEST_F(SdlRenderTest, ScreenshotSavesTheLastFrameAsPng) {
    std::string path = testing::TempDir() + "sdl_render_shot.png";
    EXPECT_FALSE(render_->SaveScreenshot(path)) << "nothing presented yet";
    DrawList list;
    list.Rect({0, 0}, {10, 10}, kBlue);
    render_->Present(list, camera_);
    ASSERT_TRUE(render_->SaveScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    Image shot =
        PngDecode::Pixels({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    ASSERT_EQ(shot.width, render_->OutputWidth());
    ASSERT_EQ(shot.height, render_->OutputHeight());
    EXPECT_TRUE(Near(shot.At(shot.width / 2, shot.height / 2), kBlue));
    std::remove(path.c_str());
}

TEST(SdlWindow, TurnsEventsIntoInputAndRequests) {
    auto window = SdlWindow::Open({"test", 200, 100, false});
    ASSERT_TRUE(window);
    Input input;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 30;
    e.button.windowID = SDL_GetWindowID(window->handle());
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    SdlWindow::Events events = window->PumpEvents(input);
    input.BeginStep();
    EXPECT_TRUE(events.quitRequested);
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_TRUE(input.BackPressedThisStep());
    float scale = static_cast<float>(window->DrawableWidth()) / 200.f;
    EXPECT_FLOAT_EQ(input.PointerX(), 40 * scale);
}

// Keys reach the game as their actions; Alt+Enter stays the fullscreen switch and confirms
// nothing.
TEST(SdlWindow, KeysBecomeActionsUntilLetGo) {
    auto window = SdlWindow::Open({"test", 200, 100, false});
    ASSERT_TRUE(window);
    Input input;
    auto key = [](Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYDOWN, SDLK_a);
    window->PumpEvents(input);
    input.BeginStep();
    EXPECT_TRUE(input.ActionPressedThisStep(Action::Fire));
    EXPECT_TRUE(input.ActionHeld(Action::Left));
    key(SDL_KEYUP, SDLK_SPACE);
    window->PumpEvents(input);
    input.BeginStep();
    EXPECT_FALSE(input.ActionHeld(Action::Fire));
    EXPECT_TRUE(input.ActionHeld(Action::Left));
    key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    window->PumpEvents(input);
    input.BeginStep();
    EXPECT_FALSE(input.ActionPressedThisStep(Action::Confirm));
    key(SDL_KEYDOWN, SDLK_RETURN);
    window->PumpEvents(input);
    input.BeginStep();
    EXPECT_TRUE(input.ActionPressedThisStep(Action::Confirm));
}

// A pad plugged in while the game runs plays at once, and unplugged while its button and stick
// are held, it lets go of them, or the launcher would keep firing and turning. SDL's virtual
// pad stands in for a real one.
TEST(SdlWindow, APadPluggedInPlaysAndUnpluggedLetsGoOfWhatItHeld) {
    // SDL drops pad input for a window without the keyboard focus, which an offscreen window
    // never has.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    auto window = SdlWindow::Open({"test", 200, 100, false});
    ASSERT_TRUE(window);
    Input input;
    window->PumpEvents(input);
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_TRUE(pad) << SDL_GetError();
    auto pump = [&] {
        window->PumpEvents(input);
        input.BeginStep();
    };
    pump();  // the game opens the pad it was told of

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    pump();
    EXPECT_TRUE(input.ActionPressedThisStep(Action::Fire));
    EXPECT_TRUE(input.ActionHeld(Action::Left));
    // A stick resting just inside the push point still counts; only near the middle lets go.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -12000);
    pump();
    EXPECT_TRUE(input.ActionHeld(Action::Left));

    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    pump();
    EXPECT_FALSE(input.ActionHeld(Action::Fire));
    EXPECT_FALSE(input.ActionHeld(Action::Left));

    // Plugged in again, it plays again.
    const int again = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(again, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(again);
    ASSERT_TRUE(pad);
    pump();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    pump();
    EXPECT_TRUE(input.ActionPressedThisStep(Action::Pause));
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(again);
    pump();
    EXPECT_FALSE(input.ActionHeld(Action::Pause));
}

TEST(SdlAudio, WithoutADeviceStaysSilentAndKeepsWorking) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        audio.Start();
        EXPECT_TRUE(audio.silent());
        SoundClip clip;
        clip.samples.assign(441, 1000);
        EXPECT_EQ(audio.LoadClip("a", clip), 0);
        EXPECT_EQ(audio.LoadClip("b", clip), 1);
        audio.PlayEffect(0, 1);
        audio.PlayMusic(1, 0.5f, true);
        audio.SetMusicVolume(0.2f);
        audio.StopMusic();
        audio.StopEffects();
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// Clips are made only once sound has started: the effects then, a music track when it is first
// played, and only the track playing is kept.
TEST(SdlAudio, MakesEffectsAtStartAndKeepsOnlyTheMusicInUse) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    int made = 0;
    auto maker = [&made](int16_t level) {
        return [&made, level] {
            ++made;
            SoundClip clip;
            clip.samples.assign(4410, level);
            return clip;
        };
    };
    const int effect = audio.AddClip("effect", maker(1000), ClipUse::Effect);
    const int home = audio.AddClip("home", maker(2000), ClipUse::Music);
    const int main = audio.AddClip("main", maker(3000), ClipUse::Music);
    SoundClip slow;  // 22 kHz mono must be converted to the device's rate
    slow.sampleRate = 22050;
    slow.samples.assign(2205, 3000);
    const int blip = audio.LoadClip("blip", slow);
    audio.PlayMusic(home, 0.7f, true);  // asked for before sound started
    EXPECT_EQ(made, 0);
    audio.Start();
    ASSERT_FALSE(audio.silent());
    audio.WaitUntilMade();
    EXPECT_EQ(made, 2) << "the effect and the music asked for";
    EXPECT_EQ(audio.ClipsInMemory(), 3u);
    for (int i = 0; i < 80; ++i)
        audio.PlayEffect(i % 2 ? effect : blip, 0.5f);  // more than the voices
    audio.PlayMusic(main, 1, true);
    audio.WaitUntilMade();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(audio.ClipsInMemory(), 3u) << "the home track went when the main one came";
    audio.StopMusic();
    audio.PlayMusic(main, 1, true);
    audio.WaitUntilMade();
    EXPECT_EQ(made, 3) << "a track stopped and started again is not made twice";
    audio.SetMusicVolume(0.1f);
    audio.PlayEffect(-3, 1);  // unknown ids are ignored
    audio.PlayMusic(99, 1, false);
    audio.StopEffects();
}

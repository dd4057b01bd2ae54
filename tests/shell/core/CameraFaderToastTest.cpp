/*
 * Runs the camera fit, the screen fader and the toast queue inside a stepped engine. The fader and
 * toast tests count frames at 60 per second, so their step numbers are times in disguise and
 * change with any delay or animation length.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/EngineFixture.h"
#include "shell/core/InterfaceCamera.h"
#include "shell/core/ScreenFader.h"
#include "shell/core/Toast.h"
#include "shell/navigation/SceneNavigation.h"

// The size is the larger of 3.2 and 5.68 divided by the aspect ratio. 1024x768 has a ratio of
// 1.333 and needs 4.26; 1280x720 would need 3.195, so 3.2 wins there, and the reported width stays
// 5.68.
TEST(ScreenFitCamera, LandscapeFitKeepsTheDesignWidthVisible) {
    EngineFixture f;
    auto& cam = f.scene().CreateObject("camera").AddComponent<InterfaceCamera>();
    struct Case {
        int w, h;
        float ortho;
    };
    // 16:9 shows the design height; a squarer screen shows more above and below.
    for (Case c : {Case{1136, 640, 3.2f}, Case{1280, 720, 3.2f},
                   Case{1024, 768, 5.68f / (1024.f / 768.f)}}) {
        cam.UpdateCamera(c.w, c.h);
        EXPECT_NEAR(cam.orthographicSize, c.ortho, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(cam.width, 5.68f, 1e-4);
        EXPECT_NEAR(f.engine.camera().orthographicSize, c.ortho, 1e-4);
    }
}

TEST(ScreenFitCamera, RecomputesWhenTheScreenChanges) {
    EngineFixture f;
    auto& cam = f.scene().CreateObject("camera").AddComponent<InterfaceCamera>();
    int calls = 0;
    cam.onScreenSizeChanged = [&] { ++calls; };
    f.engine.Step();
    EXPECT_EQ(calls, 0);
    f.engine.camera().screenWidth = 1024;
    f.engine.camera().screenHeight = 768;
    f.engine.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cam.screenWidth, 1024);
}

TEST(ScreenFader, LoadSceneWithFaderLoadsAfterTheFadeAndFadesBackIn) {
    EngineFixture f;
    f.engine.RegisterScene(1, [](Scene& s) { s.CreateObject("map"); });
    Object& faderObject = f.scene().CreateObject("fader");
    auto& fader = faderObject.AddComponent<ScreenFader>();
    // The fader has to outlive the scene it leaves, because the same object plays the fade back
    // in.
    f.engine.DontDestroyOnLoad(faderObject);
    SceneNavigation::Change(f.engine, 1, true);
    EXPECT_TRUE(fader.imageEnabled);
    // 22 steps are 0.367 s, just short of the delay; two more make 0.4 s and the scene has
    // changed.
    f.engine.Steps(22);
    EXPECT_EQ(f.engine.SceneIndex(), 0) << "0.37 s have not passed";
    f.engine.Steps(2);
    EXPECT_EQ(f.engine.SceneIndex(), 1);
    EXPECT_EQ(fader.animator->CurrentState(), "ScreenFader_FadingIn");
    f.engine.Steps(30);
    EXPECT_FALSE(fader.imageEnabled);
    EXPECT_EQ(fader.animator->CurrentState(), "ScreenFader_Clear");
}

TEST(Toast, MessagesShowOneAtATimeInOrder) {
    EngineFixture f;
    auto& toast = f.scene().CreateObject("toast").AddComponent<Toast>();
    toast.ShowMessage("one", 1.5f);
    toast.ShowMessage("two", 1.5f);
    toast.ShowMessage("three", 1.5f);
    std::vector<std::string> seen;
    // Three messages of 2.5 s each take 7.5 s, so ten seconds see the queue run dry. The texts
    // must differ, because a message is recorded when it is unlike the last one seen.
    for (int i = 0; i < 60 * 10; ++i) {
        if (toast.isShowing && (seen.empty() || seen.back() != toast.CurrentMessage())) {
            seen.push_back(toast.CurrentMessage());
        }
        f.engine.Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(toast.isShowing);
}

TEST(Toast, EachMessageLastsItsTimePlusOneSecondOfHiding) {
    EngineFixture f;
    auto& toast = f.scene().CreateObject("toast").AddComponent<Toast>();
    toast.ShowMessage("hello", 1.5f);
    toast.ShowMessage("next", 1.5f);
    // 1.5 s plus 1 s is 150 steps: the first message still stands after 149 and the next replaces
    // it on the 150th.
    f.engine.Steps(149);
    EXPECT_EQ(toast.CurrentMessage(), "hello");
    f.engine.Step();
    EXPECT_EQ(toast.CurrentMessage(), "next");
    EXPECT_GT(toast.BackgroundWidth(), 30.f);
}

/*
 * Plays whole frames of a test engine to check back key presses, scene reloads and the one object
 * that outlives scenes. NavFixture registers a home scene and a second scene that leads back to
 * it, each with its own dialog controller; the tests press Back, step the engine and then look at
 * the current dialog and scene index. Quitting and the promotion offer are hooks held per engine
 * in RunState, which a test replaces with its own functions. CountingScreen and CountingListener
 * stand in for real screens and scene logic, so that the receiver of a press can be read from a
 * counter.
 */
#include <gtest/gtest.h>

#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/dialogs/OkDialog.h"
#include "shell/dialogs/QuitGameDialog.h"
#include "shell/dialogs/YesNoDialog.h"
#include "shell/navigation/ButtonGotoScene.h"
#include "shell/navigation/HomeBackKey.h"
#include "shell/navigation/PersistentObject.h"
#include "shell/navigation/ReplayButton.h"
#include "shell/navigation/SceneController.h"
#include "shell/ui/BackKey.h"
#include "shell/ui/BackKeyScreen.h"
#include "shell/ui/UiFixture.h"

namespace {
// Every scene gets a dialog controller with a quit, yes/no and ok dialog.
void AddDialogs(Scene& s) {
    // A slot takes a name and a builder, and the builder adds the dialog component to the object
    // it is given, so nothing is built here beyond the controller itself.
    auto& dc = s.CreateObject("dialogs").AddComponent<DialogController>();
    dc.Register(DialogSlot::QuitGame,
                {"quit", [](Object& o) { o.AddComponent<QuitGameDialog>(); }});
    dc.Register(DialogSlot::YesNo, {"yesno", [](Object& o) { o.AddComponent<YesNoDialog>(); }});
    dc.Register(DialogSlot::Ok, {"ok", [](Object& o) { o.AddComponent<OkDialog>(); }});
}

// A screen over the scene that counts the presses it takes.
class CountingScreen : public Component, public BackKeyScreen {
public:
    int layer = 0;
    bool up = true;
    int taken = 0;

    // The screen stays registered for its whole life; lowering it is done through `up`, so a case
    // can have a registered screen that must be passed over.
    void Awake() override { BackKey::AddScreen(*this, *this); }
    // Pairs with the registration in Awake, so that no later press is offered to a destroyed
    // screen.
    void OnDestroy() override { BackKey::RemoveScreen(*this, *this); }
    bool BackKeyScreenUp() const override { return up; }
    int BackKeyScreenLayer() const override { return layer; }
    void OnBackKey() override { ++taken; }
};

// A scene listener, such as the level's pause: it acts on a press no screen took.
class CountingListener : public Component {
public:
    int heard = 0;
    void Update() override {
        // The press is looked at first and claimed straight after, which makes this listener its
        // one taker and raises the count by one for each press it hears.
        if (!BackKey::Unhandled(engine())) return;
        BackKey::MarkHandled(engine());
        ++heard;
    }
};

// Scene 0 is home, where the back key asks to quit; scene 1 has a button that the back key
// triggers to return to scene 0. Both are registered before the first load, and one frame is
// stepped so that tests start in a running home scene.
struct NavFixture : UiFixture {
    NavFixture() {
        engine.RegisterScene(0, [](Scene& s) {
            AddDialogs(s);
            s.CreateObject("home").AddComponent<HomeBackKey>();
        });
        engine.RegisterScene(1, [](Scene& s) {
            AddDialogs(s);
            auto& back = s.CreateObject("back").AddComponent<ButtonGotoScene>();
            back.sceneIndex = 0;
            back.useKeyCode = true;
            // The tests expect the scene index to change within one Step of the press, so no fade
            // may come in between.
            back.useScreenFader = false;
        });
        engine.LoadSceneNow(0);
        engine.Step();
    }
    // Looked up on each call, because loading a scene brings a new controller; a reference kept
    // across LoadSceneNow would belong to the old scene.
    DialogController& dc() { return *DialogController::In(engine.scene()); }
};
}  // namespace

TEST(BackKey, HomeWithoutDialogAsksToQuitAndYesQuits) {
    NavFixture f;
    int quits = 0;
    // The counter replaces the real quit action, so pressing Yes can be observed while the test
    // goes on.
    RunState::Of(f.engine).system.quit = [&] { ++quits; };
    f.Back();
    ASSERT_TRUE(f.dc().IsDialogShowing(DialogSlot::QuitGame));
    f.Seconds(0.5f);
    // The same key closes the dialog again, and that press does not reopen it.
    f.Back();
    f.Seconds(0.5f);
    EXPECT_FALSE(f.dc().IsDialogShowing());
    f.Back();
    f.Seconds(0.5f);
    // The cast is unchecked: it relies on the quit dialog being the current one and on its being a
    // kind of YesNoDialog.
    static_cast<YesNoDialog*>(f.dc().current.Get())->OnYesClick();
    EXPECT_EQ(quits, 1);
}

// Two engines live side by side with separate quit counters. Only the second gets a press, so a
// dialog or a count showing up in the first would mean that state is shared between runs.
TEST(BackKey, QuittingOneRunLeavesAnotherRunInTheSameProcessAlone) {
    NavFixture first;
    NavFixture second;
    int firstQuits = 0, secondQuits = 0;
    RunState::Of(first.engine).system.quit = [&] { ++firstQuits; };
    RunState::Of(second.engine).system.quit = [&] { ++secondQuits; };
    second.Back();
    second.Seconds(0.5f);
    ASSERT_TRUE(second.dc().IsDialogShowing(DialogSlot::QuitGame));
    EXPECT_FALSE(first.dc().IsDialogShowing());
    static_cast<YesNoDialog*>(second.dc().current.Get())->OnYesClick();
    EXPECT_EQ(secondQuits, 1);
    EXPECT_EQ(firstQuits, 0);
}

TEST(BackKey, HomeAsksForThePromotionQuitDialogWhenOneIsOffered) {
    NavFixture f;
    // Registered next to the usual quit dialog, so both slots can be filled and the hook alone
    // decides which one the key opens.
    f.dc().Register(DialogSlot::PromotionQuit,
                    {"promote", [](Object& o) { o.AddComponent<YesNoDialog>(); }});
    RunState::Of(f.engine).hooks.hasQuitPromotion = [] { return true; };
    f.Back();
    EXPECT_TRUE(f.dc().IsDialogShowing(DialogSlot::PromotionQuit));
}

TEST(BackKey, AScenesBackShortcutWaitsForOpenDialogs) {
    NavFixture f;
    f.engine.LoadSceneNow(1);
    f.engine.Step();
    f.dc().ShowOkDialog("", "hello", nullptr, DialogShow::ReplaceCurrent);
    f.engine.Step();
    f.Back();
    EXPECT_FALSE(f.dc().IsDialogShowing()) << "the back key closed the dialog";
    // One more frame gives a wrongly accepted press the time to change the scene before the index
    // is checked.
    f.engine.Step();
    EXPECT_EQ(f.engine.SceneIndex(), 1) << "and did nothing else";
    f.Back();
    f.engine.Step();
    EXPECT_EQ(f.engine.SceneIndex(), 0);
}

TEST(ReplayButton, ConfirmationIsStackedAndYesReloadsTheScene) {
    NavFixture f;
    f.engine.LoadSceneNow(1);
    f.engine.Step();
    Object& o = f.scene().CreateObject("replay");
    auto& replay = o.AddComponent<ReplayButton>();
    replay.showConfirmDialog = true;
    replay.useScreenFader = false;
    f.dc().ShowOkDialog("", "paused", nullptr, DialogShow::ReplaceCurrent);
    // The Ref follows the first dialog after another one becomes current, so its state can still
    // be read below.
    Ref<Dialog> below = f.dc().current;
    f.engine.Step();
    replay.OnButtonClick();
    auto* confirm = dynamic_cast<YesNoDialog*>(f.dc().current.Get());
    ASSERT_NE(confirm, nullptr);
    // Stacking hides the dialog underneath instead of closing it: the object is still there, but
    // inactive.
    EXPECT_FALSE(below->object().IsActiveSelf());
    // The index is 1 both before and after the reload and so proves nothing alone. The scene's
    // builder does not make this object, so its disappearance shows that the scene was really
    // rebuilt.
    Ref<Object> marker = &f.scene().CreateObject("marker");
    f.Seconds(0.5f);
    confirm->OnYesClick();
    f.engine.Step();
    EXPECT_EQ(f.engine.SceneIndex(), 1);
    EXPECT_FALSE(marker) << "the scene was built again";
}

TEST(SceneController, MakesOneServicesObjectThatOutlivesSceneChanges) {
    UiFixture f;
    int made = 0;
    // The counter is captured by reference, so it adds up the builds from both scenes: loading 0,
    // 1 and 0 again creates three controllers but must leave it at 1.
    Template services{"services", [&made](Object& o) {
                          ++made;
                          o.AddComponent<PersistentObject>();
                      }};
    for (int i = 0; i < 2; ++i) {
        f.engine.RegisterScene(i, [services](Scene& s) {
            s.Instantiate({"controller", [services](Object& o) {
                               o.AddComponent<SceneController>().persistentServices = services;
                           }});
        });
    }
    f.engine.LoadSceneNow(0);
    Ref<PersistentObject> first = PersistentObject::Of(f.engine);
    f.engine.LoadSceneNow(1);
    f.engine.LoadSceneNow(0);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first);
    EXPECT_EQ(PersistentObject::Of(f.engine), first.Get());
    // A copy made anyway removes itself and leaves the first in place.
    f.scene().Instantiate(services);
    f.engine.Step();
    EXPECT_EQ(PersistentObject::Of(f.engine), first.Get());
    EXPECT_EQ(f.scene().FindComponents<PersistentObject>().size(), 1u);
}

TEST(SceneController, GoingToTheBackgroundLogsAndFlushes) {
    UiFixture f;
    f.scene().CreateObject("controller").AddComponent<SceneController>();
    f.engine.ApplicationPause(true);
    // The whole log entry has to equal this text; a line that merely contains it would not count.
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "On Application Pause"), f.log.end());
}

// One press does one thing: the topmost screen that is up takes it, whatever order the
// listeners and screens were made in (and so run in), and the scene hears only what none took.
TEST(BackKey, ThePressGoesToTheTopmostScreenThatIsUp) {
    struct ScreenSpec {
        int layer;
        bool up;
    };
    struct Case {
        const char* name;
        std::vector<ScreenSpec> screens;  // in the order they are made, after the listener
        int takerIndex;                   // -1: none, the listener hears it
    };
    const Case cases[] = {
        {"a screen made after the listener", {{210, true}}, 0},
        {"no screen up", {{210, false}, {800, false}}, -1},
        {"the higher layer, though made first", {{800, true}, {210, true}}, 0},
        {"the one made last on the same layer", {{210, true}, {210, true}}, 1},
        {"a screen that is down is passed over", {{210, true}, {800, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture f;
        f.engine.RegisterScene(0, [](Scene&) {});
        f.engine.LoadSceneNow(0);
        auto& listener = f.scene().CreateObject("listener").AddComponent<CountingListener>();
        std::vector<CountingScreen*> screens;
        for (const ScreenSpec& setup : c.screens) {
            auto& screen = f.scene().CreateObject("screen").AddComponent<CountingScreen>();
            screen.layer = setup.layer;
            screen.up = setup.up;
            screens.push_back(&screen);
        }
        f.engine.Step();
        f.Back();
        // With two screens on layer 210 the taker is index 1, so the counts are 0 and 1 and the
        // listener hears nothing. With a taker of -1 no index matches, all screens stay at 0 and
        // the listener hears one press.
        for (size_t i = 0; i < screens.size(); ++i)
            EXPECT_EQ(screens[i]->taken, static_cast<int>(i) == c.takerIndex ? 1 : 0) << i;
        EXPECT_EQ(listener.heard, c.takerIndex < 0 ? 1 : 0);
    }
}

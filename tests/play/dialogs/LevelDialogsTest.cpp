/*
 * Plays a level from the fixtures headless and checks how its dialogs affect the run: the continue
 * offer, the pause, the settings, the ruby shop and the result. LevelDialogsWorld loads the scene,
 * and each test then drives it through dialog methods, the input or simulated seconds, and reads
 * back the front dialog, the field pause, the chains and the ruby balance. Time moves only when
 * the engine is stepped, so a wait has to outlast the delay it covers. Preferences and settings
 * outlive a world, so tests clear or keep them on purpose.
 */
#include <gtest/gtest.h>

#include <string>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/dialogs/ContinueOfferDialog.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/ResultDialog.h"
#include "play/items/BoosterShopDialog.h"
#include "play/level/LevelPlay.h"
#include "scenes/level/LevelScene.h"
#include "scenes/services/PersistentServices.h"
#include "services/ads/AdController.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "shell/core/RunState.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rubies.h"
#include "shell/prefs/Settings.h"
#include "shell/sound/Music.h"
#include "shell/sound/MusicToggle.h"
#include "shell/ui/ToggleButton.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiText.h"

namespace {

// The whole level scene, headless, on a small fixture level, with its own dialogs; with the
// game's persistent services (advertising among them) when asked.
class LevelDialogsWorld {
public:
    // `freshPlayer` false keeps what earlier worlds stored.
    explicit LevelDialogsWorld(bool withServices = false, bool freshPlayer = true)
        : engine_(render_, audio_, 11) {
        // Stored values go before the scene loads, so that the level starts from a new player's
        // state. A test that follows one player through several worlds passes false and wipes the
        // store once itself.
        if (freshPlayer) Preferences::DeleteAll();
        std::string levels = std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/play";
        LevelSceneSettings settings{.levelsDirectory = levels, .guides = false};
        // Without this the scene gets no persistent services, so tests that watch videos build the
        // world with `withServices` true.
        if (withServices) settings.services = PersistentServices::Get();
        RegisterLevelScene(engine_, settings);
        // Scene 1 gets an empty builder, so a change to that index has a registered scene to land
        // on.
        engine_.RegisterScene(1, [](Scene&) {});
        // The current level is chosen before the load. The step after the load then gives the new
        // scene its first frame before a test touches it.
        Progress::SetCurrentLevel(1);
        engine_.LoadSceneNow(LevelScene::kBuildIndex);
        engine_.Step();
    }

    LevelPlay& level() { return *LevelPlay::In(engine_.scene()); }
    RunState& run() { return RunState::Of(engine_); }
    PlayState& play() { return LevelScope::In(engine_.scene())->play; }
    DialogController& dialogs() { return *DialogController::In(engine_.scene()); }
    void RunFor(float seconds) { engine_.RunFor(seconds); }
    Engine& engine() { return engine_; }

    // Null when the dialog in front is of another type, so a test can use it both to fetch a
    // dialog and to check which one is in front.
    template <class T>
    T* Current() {
        return dynamic_cast<T*>(dialogs().current.Get());
    }
    // Reports fallen balls straight to the level until the offer is due, without waiting for
    // chains to reach the end. The run afterwards passes the pause delay by 0.1 s, so the field is
    // already held when the offer is returned. The result is dereferenced unchecked: the offer
    // must be the dialog in front.
    ContinueOfferDialog& OfferAfterFiveFallenBalls() {
        for (int i = 0; i < LevelPlay::CONTINUE_OFFER_BALLS; ++i)
            level().CountFallenBall();
        RunFor(FieldPausingDialog::kPauseDelay + 0.1f);
        return *Current<ContinueOfferDialog>();
    }
    // Needs a world built with services whose ad network is the simulated one, as the cast result
    // is dereferenced at once.
    SimulatedAdNetwork& Ads() {
        return *dynamic_cast<SimulatedAdNetwork*>(AdController::In(engine_.scene())->Sdk());
    }
    // The player's tap on the video screen's close button.
    void CloseVideo() {
        // The button's position is in world space and the pointer works in screen pixels, so it
        // goes through the camera first. Press and release each get a frame of their own, so the
        // input sees a full tap and not two changes within one step.
        AdOverlay* overlay = AdController::In(engine_.scene())->object().GetComponent<AdOverlay>();
        Vec3 px = engine_.camera().WorldToScreen(overlay->CloseButtonCenter());
        engine_.input().PointerDown(px.x, px.y);
        engine_.Step();
        engine_.input().PointerUp(px.x, px.y);
        engine_.Step();
    }
    // Clicks the button of that name on the dialog in front.
    void Click(const std::string& name) {
        Object* found = Find(dialogs().current->object(), name);
        // A fatal assertion returns only from this helper, not from the test that called it. It
        // spares the null dereference below, but the test carries on after the failure.
        ASSERT_NE(found, nullptr) << name;
        found->GetComponent<UiButton>()->Click();
    }
    // Depth first, the root before its children, and the first match wins. The name alone is not
    // enough: an object without a UiButton, such as a label with the same name, is passed over and
    // its children are still searched. Null when nothing fits.
    static Object* Find(Object& root, const std::string& name) {
        if (root.name == name && root.GetComponent<UiButton>()) return &root;
        for (Object* child : root.Children()) {
            if (Object* o = Find(*child, name)) return o;
        }
        return nullptr;
    }
    // The step makes the engine handle the key before the call returns, so a test can check the
    // effect straight away.
    void PressBack() {
        engine_.input().BackPressed();
        engine_.Step();
    }
    // Heads of the chains that are rolling back towards the entry.
    int HeadsRollingBack() {
        // A head is a ball without a leader, so a chain counts once however long it is. Either
        // sign of backward motion is enough, the flag or a negative direction, and empty
        // references in the list are skipped.
        int rolling = 0;
        for (const Ref<Chain>& path : level().chains) {
            for (const Ref<Ball>& ball : path->balls) {
                if (ball && !ball->leader() && (ball->rollingBackward || ball->direction() < 0))
                    ++rolling;
            }
        }
        return rolling;
    }

private:
    // Members are built in this order and destroyed in reverse. The engine is constructed from the
    // renderer and the audio, so both must stand above it.
    NullRender render_;
    NullAudio audio_;
    Engine engine_;
};

TEST(LevelDialogs, TheFifthFallenBallOpensTheOfferAndDecliningShowsTheLoss) {
    LevelDialogsWorld w;
    w.RunFor(2.0f);
    ContinueOfferDialog& offer = w.OfferAfterFiveFallenBalls();
    ASSERT_TRUE(w.dialogs().IsDialogShowing(DialogSlot::ContinueOffer));
    EXPECT_TRUE(w.run().fieldPaused);
    // No frame runs between giving up and the checks: the result must be in front, the level
    // completed and the field released within this one call.
    offer.GiveUp();
    auto* result = w.Current<ResultDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(w.level().status, LevelPlay::Status::Completed);
    EXPECT_FALSE(w.run().fieldPaused);
}

TEST(LevelDialogs, PaidContinueRollsTheChainsBackForFiveSecondsThenTheyComeOnAgain) {
    LevelDialogsWorld w;
    // Set after the world is built, because the constructor wipes the preferences. The continue
    // takes 6 of the 8 rubies, which leaves the 2 expected below.
    Rubies::SetBalance(8);
    w.RunFor(8.0f);  // the first wave is on the path at its own speed
    ASSERT_EQ(w.HeadsRollingBack(), 0);
    w.OfferAfterFiveFallenBalls().PayWithRubies();
    EXPECT_EQ(Rubies::GetBalance(), 2);
    w.RunFor(1.0f);
    EXPECT_TRUE(w.play().IsBackwarding());
    EXPECT_GT(w.HeadsRollingBack(), 0);
    // Together with the second already run this makes 5.2 s since the payment, just past the five
    // seconds of rolling back.
    w.RunFor(4.2f);
    EXPECT_FALSE(w.play().IsBackwarding());
    EXPECT_EQ(w.HeadsRollingBack(), 0);
    EXPECT_EQ(w.level().status, LevelPlay::Status::Playing);
}

TEST(LevelDialogs, AWonLevelShowsItsStarsAndScoreInTheResult) {
    LevelDialogsWorld w;
    // The win is set by hand and the level completed directly, so the test doesn't depend on
    // playing the fixture through to its end.
    w.level().isWin = true;
    w.level().OnComplete();
    auto* result = w.Current<ResultDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin);
    // The dialog is current at once, but its headline objects are checked only after a few frames.
    w.RunFor(0.2f);
    EXPECT_TRUE(result->complete->IsActiveSelf());
    EXPECT_FALSE(result->fail->IsActiveSelf());
}

TEST(LevelDialogs, TheResultShowsTheBestScoreAndTheRubiesTheWinPaid) {
    struct Play {
        const char* name;
        bool win;
        int score;
        int rubies;  // credited, and shown unless 0
        // The rows are one player's history, so their order matters. The first win sets the best
        // to 800, the loss with 2000 leaves it there, the win with 1200 replaces it and the win
        // with 300 doesn't. Moving or removing a row changes what the later ones should show.
        int best;    // shown; 0 hides it
        const char* bestCaption;
    };
    // Level 1 of the fixtures: a first win pays 5, each new star 2 (the default settings).
    const Play plays[] = {
        {"first win", true, 800, 5, 800, ResultDialog::kNewBestCaption},
        {"a loss with a higher score", false, 2000, 0, 800, ResultDialog::kBestCaption},
        {"a better win", true, 1200, 0, 1200, ResultDialog::kNewBestCaption},
        {"a poorer win", true, 300, 0, 1200, ResultDialog::kBestCaption},
    };
    // Cleared once, ahead of the loop, so the default prices and rewards apply and the first row
    // really is a first win.
    Settings::Clear();
    Preferences::DeleteAll();
    // The running balance starts from whatever a new player holds, so the test checks what is
    // credited and not a fixed total.
    int balance = Rubies::GetBalance();
    for (const Play& p : plays) {
        // The second argument keeps the preferences, which carries the best score and the earlier
        // win over to the next row.
        LevelDialogsWorld w(false, false);
        w.level().score.SetTarget(1000000);  // no star reached: only the first win pays
        w.level().score.Add(p.score);
        w.level().isWin = p.win;
        w.level().OnComplete();
        w.RunFor(0.2f);
        auto* result = w.Current<ResultDialog>();
        ASSERT_NE(result, nullptr) << p.name;
        balance += p.rubies;
        EXPECT_EQ(Rubies::GetBalance(), balance) << p.name;
        EXPECT_EQ(result->reward->IsActiveSelf(), p.rubies > 0) << p.name;
        if (p.rubies > 0) {
            EXPECT_EQ(result->rewardText->text, "+5") << p.name;  // only the first win pays
        }
        ASSERT_EQ(result->best->IsActiveSelf(), p.best > 0) << p.name;
        EXPECT_EQ(result->bestText->text, std::to_string(p.best)) << p.name;
        EXPECT_EQ(result->bestCaption->text, p.bestCaption) << p.name;
    }
}

TEST(LevelDialogs, TheBackKeyOpensThePauseAndClosesItAgain) {
    LevelDialogsWorld w;
    w.RunFor(1.0f);
    w.level().engine().input().BackPressed();
    // The key is only queued by the call above. This run both handles it and outlasts the pause
    // delay, so the field is held when it is checked.
    w.RunFor(FieldPausingDialog::kPauseDelay + 0.2f);
    ASSERT_NE(w.Current<PauseDialog>(), nullptr);
    EXPECT_TRUE(w.run().fieldPaused);
    w.level().engine().input().BackPressed();
    w.RunFor(0.5f);
    EXPECT_FALSE(w.dialogs().IsDialogShowing());
    EXPECT_FALSE(w.run().fieldPaused);
}

// The simulated network of the game's own services: every video loads in 1.5 s and plays 5 s.
constexpr float kVideoSeconds = 5;

TEST(LevelDialogsVideo, TheBackKeyDuringTheOffersVideoClosesOnlyTheVideo) {
    LevelDialogsWorld w(true);
    // Longer than the 1.5 s a video takes to load, so one is ready by the time the offer asks for
    // it.
    w.RunFor(2.0f);
    ContinueOfferDialog& offer = w.OfferAfterFiveFallenBalls();
    int before = Rubies::GetBalance();
    offer.WatchVideo();
    w.RunFor(1.0f);
    ASSERT_TRUE(w.Ads().PlayingVideo());

    w.PressBack();
    EXPECT_FALSE(w.Ads().PlayingVideo());
    // Runs 8 s, more than the whole video would have lasted, so a reward or a resume that came
    // late would show up in the checks below.
    w.RunFor(kVideoSeconds + 3);
    EXPECT_EQ(w.Current<ContinueOfferDialog>(), &offer)
        << "the offer is still there to choose from";
    EXPECT_TRUE(w.run().fieldPaused);
    EXPECT_EQ(w.HeadsRollingBack(), 0) << "a video closed early buys nothing";
    EXPECT_EQ(Rubies::GetBalance(), before);
    EXPECT_EQ(w.level().status, LevelPlay::Status::Playing);
}

TEST(LevelDialogsVideo, PlayResumesOnlyWhenTheWatchedVideoHasClosed) {
    LevelDialogsWorld w(true);
    w.RunFor(2.0f);
    ContinueOfferDialog& offer = w.OfferAfterFiveFallenBalls();
    offer.WatchVideo();
    // Nine seconds for a five-second video: it has long been earned, yet it stays up until the
    // player closes it, and the offer must wait for that.
    w.RunFor(kVideoSeconds + 4);  // earned, and left open
    ASSERT_TRUE(w.Ads().PlayingVideo());
    EXPECT_TRUE(w.run().fieldPaused) << "nothing rolls behind the video";
    EXPECT_EQ(w.Current<ContinueOfferDialog>(), &offer);
    EXPECT_EQ(w.HeadsRollingBack(), 0);

    w.CloseVideo();
    w.RunFor(0.5f);
    EXPECT_FALSE(w.dialogs().IsDialogShowing());
    EXPECT_FALSE(w.run().fieldPaused);
    EXPECT_GT(w.HeadsRollingBack(), 0);
    EXPECT_EQ(w.level().status, LevelPlay::Status::Playing);
}

TEST(LevelDialogsVideo, AVideoWatchedInTheShopLeavesTheOffersVideoWorking) {
    LevelDialogsWorld w(true);
    Rubies::SetBalance(0);
    w.RunFor(2.0f);
    ContinueOfferDialog& offer = w.OfferAfterFiveFallenBalls();
    // With a balance of 0 the payment can't go through, so the shop opens on top and the offer
    // stays beneath it to come back later.
    offer.PayWithRubies();  // short of rubies: the shop's ruby tab, over the offer
    ASSERT_NE(w.Current<BoosterShopDialog>(), nullptr);
    ASSERT_TRUE(LevelRubyVideoButton::In(w.engine().scene())->OnClick());  // the shop's Watch video
    w.RunFor(kVideoSeconds + 0.5f);
    w.CloseVideo();
    // The balance goes from 0 to 16 with the shop's video and from 16 to 26 with the offer's, so
    // each video is seen to pay once. A reward delivered to the wrong listener, or twice, would
    // upset one of the two totals.
    EXPECT_EQ(Rubies::GetBalance(), 16);
    w.Current<BoosterShopDialog>()->CloseDialog();
    w.RunFor(2.0f);  // the offer is back and the next video has loaded
    ASSERT_EQ(w.Current<ContinueOfferDialog>(), &offer);

    offer.WatchVideo();
    w.RunFor(kVideoSeconds + 0.5f);
    w.CloseVideo();
    w.RunFor(0.5f);
    EXPECT_FALSE(w.dialogs().IsDialogShowing()) << "the watched video continued the level";
    EXPECT_GT(w.HeadsRollingBack(), 0);
    EXPECT_EQ(Rubies::GetBalance(), 26);
}

TEST(LevelDialogsVideo, TheOfferSaysSoWhenNoVideoCanBeShown) {
    for (const char* network : {R"({"ad_sim_fill": 0})", R"({"ad_sim_fail_to_show": 1})"}) {
        Settings::Clear();
        // Settings are shared by the whole test program, so they are cleared before the merge and
        // again at the end of each pass. The loop uses only EXPECT checks, which don't return, so
        // a failed check still reaches that last clear.
        Settings::Merge(network, "test");
        LevelDialogsWorld w(true);
        w.RunFor(2.0f);
        ContinueOfferDialog& offer = w.OfferAfterFiveFallenBalls();
        offer.WatchVideo();
        w.RunFor(0.2f);
        EXPECT_EQ(Toast::In(w.engine().scene())->CurrentMessage(),
                  "No video right now, please try again later.")
            << network;
        EXPECT_EQ(w.Current<ContinueOfferDialog>(), &offer) << network;
        Settings::Clear();
    }
}

TEST(LevelDialogs, ThePauseOpensTheSettingsAndShowsWhatWasChangedThere) {
    LevelDialogsWorld w;
    // Starts with music on, so each of the two switches flipped below makes a visible change: off
    // in the pause, on again in the settings.
    Music::SetEnabled(w.engine(), true, false);
    w.RunFor(1.0f);
    w.PressBack();
    w.RunFor(FieldPausingDialog::kPauseDelay + 0.1f);
    auto* pause = w.Current<PauseDialog>();
    ASSERT_NE(pause, nullptr);
    pause->music->OnButtonClick();  // music off on the pause's own switch

    w.Click("Settings");
    w.RunFor(0.5f);
    ASSERT_TRUE(w.dialogs().IsDialogShowing(DialogSlot::Settings));
    EXPECT_FALSE(Music::IsEnabled()) << "the settings start from what the pause showed";
    EXPECT_TRUE(w.run().fieldPaused);
    auto* toggle = w.dialogs().current->object().GetComponentInChildren<MusicToggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn);
    toggle->OnButtonClick();  // and on again in the settings
    w.PressBack();
    w.RunFor(0.5f);

    // The same object as before, not a new pause: it waited under the settings, and its switch
    // must now show what was changed there.
    ASSERT_EQ(w.Current<PauseDialog>(), pause);
    EXPECT_TRUE(pause->music->isOn);
    pause->OnNoClick();  // Continue
    EXPECT_TRUE(Music::IsEnabled());
    EXPECT_FALSE(w.run().fieldPaused);
}

// Switching to another window or minimising must not leave the chains rolling unseen.
TEST(LevelDialogs, LosingFocusOpensThePauseOnceAndLeavesAnOpenDialogInFront) {
    {
        // The block ends this world before the second one is built, so the two never exist side by
        // side.
        LevelDialogsWorld w;
        w.RunFor(1.0f);
        w.level().engine().ApplicationPause(true);
        w.RunFor(FieldPausingDialog::kPauseDelay + 0.2f);
        PauseDialog* pause = w.Current<PauseDialog>();
        ASSERT_NE(pause, nullptr);
        EXPECT_TRUE(w.run().fieldPaused);
        // Coming back, then leaving again, keeps the one pause dialog.
        w.level().engine().ApplicationPause(false);
        w.level().engine().ApplicationPause(true);
        w.RunFor(0.2f);
        EXPECT_EQ(w.Current<PauseDialog>(), pause);
        // Counting the dialogs catches a second pause hidden beneath the first, which the check of
        // the front dialog would miss.
        EXPECT_EQ(w.dialogs().dialogs.size(), 1u);
    }
    LevelDialogsWorld offered;
    offered.RunFor(2.0f);
    ContinueOfferDialog& offer = offered.OfferAfterFiveFallenBalls();
    offered.level().engine().ApplicationPause(true);
    offered.RunFor(0.2f);
    EXPECT_EQ(offered.Current<ContinueOfferDialog>(), &offer) << "the offer stays in front";
}

}  // namespace

/*
 * Drives the continue offer through its three ways out: paying with rubies, watching a video, or
 * giving up. Each test builds an OfferWorld with a chosen ruby balance, and that world opens the
 * offer and runs past the pause delay, so the field is already held when the test acts. A counter
 * replaces the push-back, so a granted continue shows as one push and GameState::pauseGame going
 * false. The video tests swap in their own startRewardedVideo before calling WatchVideo, which
 * lets them choose whether and how a video ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/store/PrefsStore.h"
#include "play/dialogs/DialogWorld.h"
#include "play/level/MainController.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/ui/TabBehaviour.h"

namespace {

// The continue offer opened over the field, with its push-back counted instead of run.
struct OfferWorld : DialogWorld {
    int pushes = 0;
    VideoBack* offer = nullptr;

    explicit OfferWorld(int rubies) {
        CurrencyController::SetBalance(rubies);
        offer = &Open<VideoBack>(DialogType::PromoteQuit);
        offer->pushChainsBack = [this] { ++pushes; };
        // Runs just past the delay so the pause has taken hold; otherwise a later check that
        // pauseGame is false would prove nothing.
        RunFor(PausingDialog::kPauseDelay + 0.1f);
    }

    // A shop with a tab for boosters and one for rubies.
    void AddShop() {
        Slot(DialogType::Shop) = {
            "Shop", [](Object& o) {
                o.AddComponent<YesNoDialog>();
                auto& tabs = o.AddComponent<TabBehaviour>();
                for (const char* name : {"Boosters", "Rubies"}) {
                    // Buttons and contents are added in the same order, so one index picks a
                    // matching pair: 0 for Boosters, 1 for Rubies.
                    tabs.tabButtons.emplace_back(&o.GetScene().CreateObject(name, &o));
                    tabs.tabContents.emplace_back(&o.GetScene().CreateObject(name, &o));
                }
            }};
    }

    int VideoClick() const {
        // An absent key and a stored 0 both read as 0, which the tests take as "no mark".
        return static_cast<int>(
            CPlayerPrefs::Store().GetInteger(PrefKeys::VIDEO_CLICK).value_or(0));
    }
};

TEST(VideoBackRubies, SixRubiesBuyTheContinue) {
    OfferWorld w(6);
    w.offer->RubiesClick();
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(w.pushes, 1);
    EXPECT_FALSE(GameState::pauseGame);
    // No frame has run since the click, so the offer must stop counting as showing within the
    // click itself.
    EXPECT_FALSE(w.offer->IsShowing());
    w.offer->RubiesClick();  // a second tap on a closing offer pays nothing more
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(w.pushes, 1);
}

// Five is one short of the price of six, the nearest balance that must be refused.
TEST(VideoBackRubies, FiveRubiesDebitNothingAndAskToBuyMore) {
    OfferWorld w(5);
    w.offer->RubiesClick();
    EXPECT_EQ(CurrencyController::GetBalance(), 5);
    EXPECT_EQ(w.pushes, 0);
    EXPECT_EQ(w.toast->CurrentMessage(), "Not enough rubies, please buy more.");
    // Without a shop in the scene the offer simply stays, still holding the field.
    EXPECT_TRUE(w.offer->IsShowing());
    EXPECT_TRUE(GameState::pauseGame);
}

TEST(VideoBackRubies, ShortOfRubiesOpensTheRubyTabAndTheOfferComesBack) {
    OfferWorld w(5);
    w.AddShop();
    w.offer->RubiesClick();
    Dialog* shop = w.dialogs->current.Get();
    ASSERT_TRUE(w.dialogs->IsDialogShowing(DialogType::Shop));
    EXPECT_EQ(shop->object().GetComponent<TabBehaviour>()->currentTab, VideoBack::kShopRubiesTab);
    // The offer is only switched off while the shop is up, so the same pointer can be clicked
    // again further down.
    EXPECT_FALSE(w.offer->object().activeSelf());
    // 5 + 10 = 15 rubies, and the second click takes 6, which leaves the 9 checked below.
    CurrencyController::CreditBalance(10);
    shop->Close();
    w.RunFor(1.0f);
    ASSERT_TRUE(w.dialogs->IsDialogShowing(DialogType::PromoteQuit));
    EXPECT_TRUE(GameState::pauseGame);
    w.offer->RubiesClick();
    EXPECT_EQ(CurrencyController::GetBalance(), 9);
    EXPECT_EQ(w.pushes, 1);
}

TEST(VideoBackVideo, AStartedVideoIsMarkedAsPayingForTheContinue) {
    OfferWorld w(0);
    int started = 0;
    // The end callback is dropped and true returned: the video starts but never ends, so only what
    // the click does is seen.
    w.offer->startRewardedVideo = [&](std::function<void(VideoEnd)>) {
        ++started;
        return true;
    };
    w.offer->WatchVideo();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(w.VideoClick(), VideoBack::kVideoForContinue);
    EXPECT_TRUE(w.offer->IsShowing());  // the end of the video closes it, not the click
}

TEST(VideoBackVideo, HowTheVideoEndedDecidesWhatTheOfferDoes) {
    struct Case {
        const char* name;
        bool started;
        // Read only when the video started; in the "none ready" case the stub returns false and
        // this value is unused.
        VideoEnd end;
        bool continued;
        const char* toast;
    };
    const Case cases[] = {
        {"watched to the end", true, VideoEnd::Watched, true, ""},
        {"closed early", true, VideoEnd::ClosedEarly, false, ""},
        {"failed to show", true, VideoEnd::FailedToShow, false, VideoBack::kNoVideo},
        {"none ready", false, VideoEnd::FailedToShow, false, VideoBack::kNoVideo},
    };
    for (const Case& c : cases) {
        OfferWorld w(0);
        std::function<void(VideoEnd)> ended;
        w.offer->startRewardedVideo = [&](std::function<void(VideoEnd)> onEnded) {
            // Kept outside the stub so that the test, not WatchVideo, decides when the video ends.
            ended = std::move(onEnded);
            return c.started;
        };
        w.offer->WatchVideo();
        if (c.started) {
            ASSERT_TRUE(ended) << c.name;
            w.RunFor(1);
            ended(c.end);
        } else {
            EXPECT_EQ(w.VideoClick(), 0) << c.name << ": no mark left behind";
        }
        // Gives a closing offer time to leave the screen before the checks.
        w.RunFor(0.5f);
        EXPECT_EQ(w.pushes, c.continued ? 1 : 0) << c.name;
        EXPECT_EQ(w.dialogs->IsDialogShowing(DialogType::PromoteQuit), !c.continued) << c.name;
        EXPECT_EQ(GameState::pauseGame, !c.continued) << c.name;
        EXPECT_EQ(w.toast->CurrentMessage(), c.toast) << c.name;
    }
}

TEST(VideoBackGiveUp, EndsTheLevelAsLostAtOnce) {
    OfferWorld w(0);
    // A controller that has not started its level: five balls down, still playing.
    auto& level = w.scene().CreateObject("Level").AddComponent<MainController>();
    level.numBallFallHoles = MainController::CONTINUE_OFFER_BALLS;
    int results = 0;
    // Starts as true, so the check for false passes only if the callback really reported a loss.
    bool won = true;
    level.onResult = [&](const MainController::Result& r) {
        ++results;
        won = r.isWin;
    };
    // No frames run after this call, so the result and the release of the pause must both happen
    // inside it.
    w.offer->DongOver();
    EXPECT_EQ(level.status, MainController::Status::Completed);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(won);
    EXPECT_FALSE(GameState::pauseGame);
}

}  // namespace

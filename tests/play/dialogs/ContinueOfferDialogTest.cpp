/*
 * Takes the continue offer through paying with rubies, watching a video and giving up, and checks
 * the balance, the push-back, the field pause and the dialog afterwards. OfferWorld opens the
 * offer and runs past the pause delay, so a test begins with the field held. The video tests put
 * their own function in startRewardedVideo and so decide whether a video starts and how it ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/store/PrefsStore.h"
#include "play/dialogs/DialogWorld.h"
#include "play/level/LevelPlay.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Rubies.h"
#include "shell/ui/Tabs.h"

namespace {

// The continue offer opened over the field, with its push-back counted instead of run.
struct OfferWorld : DialogWorld {
    int pushes = 0;
    ContinueOfferDialog* offer = nullptr;

    explicit OfferWorld(int rubies) {
        // Has to follow the base constructor, which deletes all preferences, and comes before the
        // offer opens.
        Rubies::SetBalance(rubies);
        offer = &Open<ContinueOfferDialog>(DialogSlot::ContinueOffer);
        // Captures this, so an OfferWorld must not be copied or moved while its offer is in use.
        offer->pushChainsBack = [this] { ++pushes; };
        RunFor(FieldPausingDialog::kPauseDelay + 0.1f);
    }

    // A shop with a tab for boosters and one for rubies.
    void AddShop() {
        dialogs->Register(
            DialogSlot::Shop,
            {"Shop", [](Object& o) {
                 o.AddComponent<YesNoDialog>();
                 auto& tabs = o.AddComponent<Tabs>();
                 // Buttons and contents are added in step, so one index finds both. Rubies comes
                 // second, at index 1, and the shop test compares the open tab with
                 // kShopRubiesTab.
                 for (const char* name : {"Boosters", "Rubies"}) {
                     tabs.tabButtons.emplace_back(&o.GetScene().CreateObject(name, &o));
                     tabs.tabContents.emplace_back(&o.GetScene().CreateObject(name, &o));
                 }
             }});
    }

    int VideoClick() const {
        // A mark that was never stored reads as 0, which is how the tests recognise that none was
        // left.
        return static_cast<int>(Preferences::Store().GetInteger(PrefKeys::VIDEO_CLICK).value_or(0));
    }
};

TEST(VideoBackRubies, SixRubiesBuyTheContinue) {
    OfferWorld w(6);
    w.offer->PayWithRubies();
    EXPECT_EQ(Rubies::GetBalance(), 0);
    EXPECT_EQ(w.pushes, 1);
    EXPECT_FALSE(w.run().fieldPaused);
    EXPECT_FALSE(w.offer->IsShowing());
    w.offer->PayWithRubies();  // a second tap on a closing offer pays nothing more
    EXPECT_EQ(Rubies::GetBalance(), 0);
    EXPECT_EQ(w.pushes, 1);
}

TEST(VideoBackRubies, FiveRubiesDebitNothingAndAskToBuyMore) {
    OfferWorld w(5);
    w.offer->PayWithRubies();
    EXPECT_EQ(Rubies::GetBalance(), 5);
    EXPECT_EQ(w.pushes, 0);
    EXPECT_EQ(w.toast->CurrentMessage(), "Not enough rubies, please buy more.");
    // Without a shop in the scene the offer simply stays, still holding the field.
    EXPECT_TRUE(w.offer->IsShowing());
    EXPECT_TRUE(w.run().fieldPaused);
}

TEST(VideoBackRubies, ShortOfRubiesOpensTheRubyTabAndTheOfferComesBack) {
    OfferWorld w(5);
    w.AddShop();
    w.offer->PayWithRubies();
    Dialog* shop = w.dialogs->current.Get();
    ASSERT_TRUE(w.dialogs->IsDialogShowing(DialogSlot::Shop));
    EXPECT_EQ(shop->object().GetComponent<Tabs>()->currentTab, ContinueOfferDialog::kShopRubiesTab);
    // The offer is hidden, not destroyed: the same object is paid through again once the shop has
    // closed.
    EXPECT_FALSE(w.offer->object().IsActiveSelf());
    // 5 + 10 = 15 rubies, so the continue leaves 15 - 6 = 9.
    Rubies::CreditBalance(10);
    shop->Close();
    w.RunFor(1.0f);
    ASSERT_TRUE(w.dialogs->IsDialogShowing(DialogSlot::ContinueOffer));
    EXPECT_TRUE(w.run().fieldPaused);
    w.offer->PayWithRubies();
    EXPECT_EQ(Rubies::GetBalance(), 9);
    EXPECT_EQ(w.pushes, 1);
}

TEST(VideoBackVideo, AStartedVideoIsMarkedAsPayingForTheContinue) {
    OfferWorld w(0);
    int started = 0;
    // Returning true reports that a video started. The end callback is dropped, so in this test
    // the video never ends.
    w.offer->startRewardedVideo = [&](std::function<void(VideoEnd)>) {
        ++started;
        return true;
    };
    w.offer->WatchVideo();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(w.VideoClick(), ContinueOfferDialog::kVideoForContinue);
    EXPECT_TRUE(w.offer->IsShowing());  // the end of the video closes it, not the click
}

TEST(VideoBackVideo, HowTheVideoEndedDecidesWhatTheOfferDoes) {
    struct Case {
        const char* name;
        bool started;
        // Passed on only when started is true; with no video ready the callback is not called.
        VideoEnd end;
        bool continued;
        const char* toast;
    };
    const Case cases[] = {
        {"watched to the end", true, VideoEnd::Watched, true, ""},
        {"closed early", true, VideoEnd::ClosedEarly, false, ""},
        {"failed to show", true, VideoEnd::FailedToShow, false, ContinueOfferDialog::kNoVideo},
        {"none ready", false, VideoEnd::FailedToShow, false, ContinueOfferDialog::kNoVideo},
    };
    for (const Case& c : cases) {
        OfferWorld w(0);
        std::function<void(VideoEnd)> ended;
        w.offer->startRewardedVideo = [&](std::function<void(VideoEnd)> onEnded) {
            // Kept outside the lambda so that the test can end the video later, after a second of
            // game time.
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
        // Gives the offer time to close where the level goes on. Where it does not, the offer must
        // still be up and holding the field.
        w.RunFor(0.5f);
        EXPECT_EQ(w.pushes, c.continued ? 1 : 0) << c.name;
        EXPECT_EQ(w.dialogs->IsDialogShowing(DialogSlot::ContinueOffer), !c.continued) << c.name;
        EXPECT_EQ(w.run().fieldPaused, !c.continued) << c.name;
        EXPECT_EQ(w.toast->CurrentMessage(), c.toast) << c.name;
    }
}

TEST(VideoBackGiveUp, EndsTheLevelAsLostAtOnce) {
    OfferWorld w(0);
    // A controller that has not started its level: five balls down, still playing.
    auto& level = w.scene().CreateObject("Level").AddComponent<LevelPlay>();
    level.fallenBalls = LevelPlay::CONTINUE_OFFER_BALLS;
    int results = 0;
    // Starts as true, so the check below passes only if the callback really delivered a loss.
    bool won = true;
    level.onResult = [&](const LevelPlay::Result& r) {
        ++results;
        won = r.isWin;
    };
    // No frame is run after this call, so the status, the result and the released field must all
    // be there when it returns.
    w.offer->GiveUp();
    EXPECT_EQ(level.status, LevelPlay::Status::Completed);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(won);
    EXPECT_FALSE(w.run().fieldPaused);
}

}  // namespace

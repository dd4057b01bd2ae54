/*
 * Runs rewarded videos against a simulated ad network and checks what the player is paid, who
 * hears how the video ended, and when the chains are held. AdsWorld supplies the engine, the store
 * and the network; the tests add a level or map button, press it, and let time pass or tap the
 * close button. Balances are compared before and after, so the starting amount does not matter.
 * The last test builds an AdController from settings and checks that they reach the network.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "services/ads/AdsWorld.h"
#include "services/ads/MapRubyVideoButton.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Settings.h"

namespace {

// Where the player asks for a video; it decides which button is pressed and whether the continue
// mark is set.
enum class From { LevelButton, ContinueOffer, MapButton };

// What the continue offer does when the player chooses the video: the chains are already
// held, the mark is set, then the video starts; the offer hears how it ended.
void WatchFromContinueOffer(AdsWorld& world, std::vector<VideoEnd>& ends) {
    world.run().fieldPaused = true;
    world.store.SetInteger(PrefKeys::VIDEO_CLICK, LevelRubyVideoButton::kContinueOfferClick);
    // The callback keeps a reference to the list, so the list must outlive the video.
    world.Find<LevelRubyVideoButton>().OnClick([&ends](VideoEnd end) { ends.push_back(end); });
}

}  // namespace

TEST(RewardedVideos, RubiesPaidInOneScene) {
    struct Case {
        const char* name;
        std::vector<From> videos;
        int rubies;
        int continues;
    };
    // A video pays 10, and the level button adds 6 for the first one it hears. Two level videos
    // give 16 + 10 = 26, and so does a continue offer after a level video. A continue offer that
    // comes first gives a plain 10.
    const Case cases[] = {
        {"first from the level button", {From::LevelButton}, 16, 0},
        {"second from the level button", {From::LevelButton, From::LevelButton}, 26, 0},
        {"first from the continue offer", {From::ContinueOffer}, 10, 1},
        // The level button no longer hears the second video; the offer still gets its due.
        {"continue offer after a level video", {From::LevelButton, From::ContinueOffer}, 26, 1},
        {"on the map", {From::MapButton}, 10, 0},
        {"second on the map", {From::MapButton, From::MapButton}, 20, 0},
    };
    for (const Case& c : cases) {
        AdsWorld world;
        // The first entry decides which button the world gets, so a case cannot mix map and level
        // videos. The continue offer uses the level button.
        if (c.videos[0] == From::MapButton) {
            world.AddButton<MapRubyVideoButton>();
        } else {
            world.AddButton<LevelRubyVideoButton>();
        }
        int before = world.Balance();
        std::vector<VideoEnd> offerHeard;
        for (From from : c.videos) {
            if (from == From::ContinueOffer) {
                WatchFromContinueOffer(world, offerHeard);
            } else if (from == From::MapButton) {
                world.Find<MapRubyVideoButton>().OnClick();
            } else {
                world.Find<LevelRubyVideoButton>().OnClick();
            }
            // Each video is finished before the next one is asked for.
            world.WatchToTheEnd();
        }
        EXPECT_EQ(world.Balance() - before, c.rubies) << c.name;
        EXPECT_EQ(std::count(offerHeard.begin(), offerHeard.end(), VideoEnd::Watched), c.continues)
            << c.name;
        // A mark that was never set counts as ended, since the map cases do not write it.
        EXPECT_EQ(world.store.GetInteger(PrefKeys::VIDEO_CLICK).value_or(0), 0)
            << c.name << ": the continue mark ends with its video";
    }
}

// The remote configuration sets what a video pays; without a good one the game's own amount.
TEST(RewardedVideos, AVideoPaysTheConfiguredAmount) {
    // A null entry stores nothing. Zero and 18446744073709551615, which is 2 to the power of 64
    // minus 1, are both refused, and the video pays the game's own 10.
    const struct {
        const char* stored;
        int rubies;
    } cases[] = {{nullptr, 10},
                 {R"({"rewardedVideoAmount": 25})", 25},
                 {R"({"rewardedVideoAmount": 0})", 10},
                 {R"({"rewardedVideoAmount": 18446744073709551615})", 10}};
    // The version is part of the key the configuration is stored under, so it must match the one
    // used below.
    Settings::Merge(R"({"versionAPI": "v1"})", "test settings");
    for (const auto& c : cases) {
        AdsWorld world;
        // Stored before the button is added and pressed, so the amount is there when the video
        // pays.
        if (c.stored) world.store.SetText(PrefKeys::GameConfig("v1"), c.stored);
        world.AddButton<MapRubyVideoButton>();
        int before = world.Balance();
        LogCapture quiet;
        world.Find<MapRubyVideoButton>().OnClick();
        world.WatchToTheEnd();
        EXPECT_EQ(world.Balance() - before, c.rubies) << (c.stored ? c.stored : "none");
    }
    Settings::Clear();
}

TEST(RewardedVideos, TheOfferHearsItsVideoEndOnlyOnceTheVideoHasLeftTheScreen) {
    AdsWorld world;
    world.AddButton<LevelRubyVideoButton>();
    std::vector<VideoEnd> heard;
    WatchFromContinueOffer(world, heard);
    // Runs three seconds past the video's length, so the reward is earned while the video still
    // waits to be closed.
    world.fx.engine.RunFor(AdsWorld::kVideoSeconds + 3);
    ASSERT_TRUE(world.network->PlayingVideo()) << "earned, but left open";
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(world.run().fieldPaused) << "the chains wait behind the open video";
    world.Tap(world.Overlay().CloseButtonCenter());
    world.fx.engine.Step();
    EXPECT_EQ(heard, std::vector<VideoEnd>{VideoEnd::Watched});
    // Compares without a fallback, so the mark must be present and zero; a missing one would fail.
    EXPECT_EQ(world.store.GetInteger(PrefKeys::VIDEO_CLICK), 0);
}

TEST(RewardedVideos, HowAVideoEndedIsToldToWhoeverAskedForIt) {
    struct Case {
        const char* name;
        SimulatedAdNetwork::Config network;
        float watchFor;
        VideoEnd end;
    };
    const Case cases[] = {
        {"watched",
         {.loadSeconds = AdsWorld::kLoadSeconds},
         AdsWorld::kVideoSeconds + 0.1f,
         VideoEnd::Watched},
        {"closed early", {.loadSeconds = AdsWorld::kLoadSeconds}, 0.5f, VideoEnd::ClosedEarly},
        {"failed to show",
         {.loadSeconds = AdsWorld::kLoadSeconds, .failToShow = 1},
         0.5f,
         VideoEnd::FailedToShow},
    };
    for (const Case& c : cases) {
        SimulatedAdNetwork::Config config = c.network;
        // The table leaves the video's length out, so it is filled in here for each case.
        config.videoSeconds = AdsWorld::kVideoSeconds;
        AdsWorld world(config);
        std::vector<VideoEnd> heard;
        ASSERT_TRUE(world.ads->ShowRewardedVideo([&](VideoEnd end) { heard.push_back(end); }))
            << c.name;
        world.fx.engine.RunFor(c.watchFor);
        // A video that failed to show has no close button to tap.
        if (world.network->PlayingVideo()) world.Tap(world.Overlay().CloseButtonCenter());
        world.fx.engine.RunFor(1);
        // Compares the whole list, so a second call would fail as well as a wrong one.
        EXPECT_EQ(heard, std::vector<VideoEnd>{c.end}) << c.name;
    }
}

TEST(RewardedVideos, EachSceneButtonHearsTheFirstVideoAfterItsSceneStarted) {
    AdsWorld world;
    Engine& engine = world.fx.engine;
    engine.RegisterScene(
        1, [](Scene& s) { s.CreateObject("Map").AddComponent<MapRubyVideoButton>(); });
    engine.RegisterScene(
        2, [](Scene& s) { s.CreateObject("Level").AddComponent<LevelRubyVideoButton>(); });
    std::vector<int> paid;
    // Returns to the level scene at the end: its new button hears a first video again, so it pays
    // 16 and not 10.
    for (int scene : {2, 1, 2}) {
        engine.LoadScene(scene);
        // The step lets the requested scene take over, so Find below meets the new scene's button.
        engine.Step();
        int before = world.Balance();
        if (scene == 2) {
            world.Find<LevelRubyVideoButton>().OnClick();
        } else {
            world.Find<MapRubyVideoButton>().OnClick();
        }
        world.WatchToTheEnd();
        paid.push_back(world.Balance() - before);
    }
    EXPECT_EQ(paid, (std::vector<int>{16, 10, 16}));
}

TEST(RewardedVideos, NotLoadedLogsItsLineAndDoesNothingElse) {
    LogCapture log;
    // With a fill of 0 the network has no video to offer, so the button meets an ad that is not
    // loaded.
    AdsWorld world({.fill = 0, .loadSeconds = AdsWorld::kLoadSeconds});
    world.AddButton<LevelRubyVideoButton>();
    const RewardedVideo* requested = world.ads->rewardedAd.get();
    int before = world.Balance();
    // Taken after the world is built, so lines logged during its start do not count.
    size_t linesBefore = log.lines.size();

    EXPECT_FALSE(world.Find<LevelRubyVideoButton>().OnClick());
    world.fx.engine.RunFor(5);

    ASSERT_EQ(log.lines.size(), linesBefore + 1);
    EXPECT_EQ(log.lines.back(), "Reward based video ad is not ready yet");
    EXPECT_EQ(world.Balance(), before);
    EXPECT_FALSE(world.network->PlayingVideo());
    EXPECT_FALSE(world.run().fieldPaused);
    // The same address as before means that the refused click did not replace the pending request.
    EXPECT_EQ(world.ads->rewardedAd.get(), requested) << "no new request after a refusal";
}

TEST(RewardedVideos, ClosedEarlyPaysNothingAndRequestsTheNext) {
    AdsWorld world;
    world.AddButton<LevelRubyVideoButton>();
    // Kept for its address alone. The ad is replaced after closing, so this pointer must not be
    // followed later.
    const RewardedVideo* shown = world.ads->rewardedAd.get();
    int before = world.Balance();

    EXPECT_TRUE(world.Find<LevelRubyVideoButton>().OnClick());
    // Stops halfway through, before the reward is earned.
    world.fx.engine.RunFor(AdsWorld::kVideoSeconds * 0.5f);
    EXPECT_TRUE(world.run().fieldPaused) << "the chains wait behind the video";
    world.Tap(world.Overlay().CloseButtonCenter());
    // Leaves time for the next request to load, which the last check needs.
    world.fx.engine.RunFor(AdsWorld::kVideoSeconds);

    EXPECT_EQ(world.Balance(), before);
    EXPECT_FALSE(world.network->PlayingVideo());
    EXPECT_FALSE(world.run().fieldPaused);
    EXPECT_NE(world.ads->rewardedAd.get(), shown);
    EXPECT_TRUE(world.ads->rewardedAd->IsLoaded());
}

TEST(RewardedVideos, FailureToShowRequestsTheNextAndFreesTheChains) {
    // A chance of 1 makes every attempt to show a video fail.
    AdsWorld world({.loadSeconds = AdsWorld::kLoadSeconds, .failToShow = 1});
    world.AddButton<LevelRubyVideoButton>();
    const RewardedVideo* failed = world.ads->rewardedAd.get();
    int before = world.Balance();
    world.Find<LevelRubyVideoButton>().OnClick();
    world.fx.engine.RunFor(1);
    EXPECT_EQ(world.Balance(), before);
    EXPECT_FALSE(world.run().fieldPaused);
    // A different address shows that the failed ad gave way to a new request.
    EXPECT_NE(world.ads->rewardedAd.get(), failed);
}

TEST(AdController, BuildsTheSimulatedNetworkFromTheSettings) {
    Settings::Clear();
    // The value 7 is not a chance between 0 and 1, so it is reported once and 0 is used, as the
    // checks below show.
    Settings::Merge(R"({"ad_rewarded_unit_id": "rewarded-x", "ad_sim_fill": 1,
                       "ad_sim_load_seconds": 0.25, "ad_sim_video_seconds": 1,
                       "ad_sim_fail_to_show": 7})",
                    "test");
    // Must exist before the component starts, or the warning about the setting would be missed.
    LogCapture log;
    EngineFixture fx;
    AdController& ads = fx.scene().CreateObject("Services").AddComponent<AdController>();
    // The network is looked up after one frame, once the controller has had the chance to start.
    fx.engine.Step();
    auto* network = dynamic_cast<SimulatedAdNetwork*>(ads.Sdk());
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(log.Count("'ad_sim_fail_to_show' should be a chance"), 1);
    EXPECT_EQ(network->config().failToShow, 0);
    EXPECT_EQ(ads.rewardedUnitId, "rewarded-x");
    // Runs for just the configured load time, so the ad would not be ready if the setting had been
    // ignored in favour of a longer one.
    fx.engine.RunFor(0.25f);
    ASSERT_TRUE(ads.rewardedAd->IsLoaded());
    ads.ShowRewardedVideo();
    fx.engine.Step();
    EXPECT_EQ(network->PlayingVideo()->duration, 1);
    EXPECT_EQ(network->PlayingVideo()->unitId, "rewarded-x");
    Settings::Clear();
}

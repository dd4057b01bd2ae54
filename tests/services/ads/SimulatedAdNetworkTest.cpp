/*
 * Pins down the timing and event rules of the simulated ad network that other advertising tests
 * build on. Time moves only when a test calls Poll, so loads, rewards and failures fall on
 * predictable frames without real waiting. A typical test creates a video, attaches a Heard as its
 * listener, loads it, polls, shows it and then compares the recorded events with the expected
 * order. Banners and start-up are checked by the same polling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/BannerView.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/LogCapture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records what a video reports, in order.
struct Heard {
    // The callbacks hold a pointer to this object, so it must stay in place for as long as the
    // video may still report.
    std::vector<std::string> events;
    RewardedAd::Listener Listener() {
        return {
            .onUserEarnedReward = [this](const AdReward&) { events.push_back("reward"); },
            .onAdClosed = [this] { events.push_back("closed"); },
            .onAdFailedToShow =
                [this](const std::string& why) { events.push_back("failed: " + why); },
        };
    }
};

// Polls in whole frames, rounding a part frame up: 1.4 seconds is 84 polls and 0.1 seconds is 6.
// The small margin keeps rounding in the summed time from adding one poll too many.
void RunFor(SimulatedAdNetwork& network, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
        network.Poll(kFrame);
}

std::shared_ptr<SimulatedAdNetwork> Network(SimulatedAdNetwork::Config config) {
    return SimulatedAdNetwork::Create(config);
}

}  // namespace

TEST(SimulatedAdNetwork, VideoLoadsAfterTheLoadTimeWhenFilled) {
    struct Case {
        double fill;
        bool loaded;
    };
    // The load takes 1.5 seconds, so the checks at 1.4 and 1.6 seconds lie on either side of it.
    // An unfilled request ends at the same time but leaves the video unloaded and one line in the
    // log.
    for (Case c : {Case{1, true}, Case{0, false}}) {
        LogCapture log;
        auto network = Network({.fill = c.fill, .loadSeconds = 1.5});
        auto video = network->CreateRewardedAd("unit");
        video->LoadAd();
        RunFor(*network, 1.4);
        EXPECT_FALSE(video->IsLoaded());
        RunFor(*network, 0.2);
        EXPECT_EQ(video->IsLoaded(), c.loaded) << "fill " << c.fill;
        EXPECT_EQ(log.Count("no fill for unit"), c.loaded ? 0 : 1);
    }
}

TEST(SimulatedAdNetwork, RatioFillIsRepeatableFromTheSeed) {
    LogCapture quiet;
    auto outcomes = [](uint64_t seed) {
        // A new network for each call starts the random sequence again from the seed, which is
        // what makes two runs comparable.
        auto network = Network({.fill = 0.5, .loadSeconds = 0, .seed = seed});
        std::vector<bool> loaded;
        for (int i = 0; i < 40; ++i) {
            auto video = network->CreateRewardedAd("unit");
            video->LoadAd();
            // With a load time of zero, a single poll settles the request.
            network->Poll(kFrame);
            loaded.push_back(video->IsLoaded());
        }
        return loaded;
    };
    std::vector<bool> first = outcomes(11);
    EXPECT_EQ(first, outcomes(11));
    EXPECT_NE(first, outcomes(12));
    int filled = static_cast<int>(std::count(first.begin(), first.end(), true));
    // About 20 of the 40 requests should fill at a ratio of 0.5. The bounds accept 6 to 34, enough
    // to catch a ratio treated as all or nothing without depending on the exact sequence.
    EXPECT_GT(filled, 5);
    EXPECT_LT(filled, 35);
}

TEST(SimulatedAdNetwork, RewardOnlyAtTheEndAndEventsOnlyFromPoll) {
    auto network = Network({.loadSeconds = 0, .videoSeconds = 5});
    Heard heard;
    auto video = network->CreateRewardedAd("unit");
    video->SetListener(heard.Listener());
    video->LoadAd();
    network->Poll(kFrame);
    video->Show();
    EXPECT_FALSE(video->IsLoaded()) << "a video is shown once";
    ASSERT_TRUE(network->PlayingVideo());

    // 4.9 seconds is 294 polls, and the 6 polls further down complete the 300 that make up 5
    // seconds. The tolerance on the time left absorbs the rounding of so many small steps.
    RunFor(*network, 4.9);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_NEAR(network->PlayingVideo()->SecondsLeft(), 0.1, 1e-3);
    RunFor(*network, 0.1);
    EXPECT_EQ(heard.events, std::vector<std::string>{"reward"});
    // Reaching the end earns the reward but does not take the video off the screen; that needs
    // CloseVideo.
    EXPECT_TRUE(network->PlayingVideo()->rewardEarned);

    network->CloseVideo();
    EXPECT_FALSE(network->PlayingVideo());
    EXPECT_EQ(heard.events.size(), 1u)
        << "closing is reported by the next poll, not inside the call";
    // The long run also shows that neither event is reported a second time.
    RunFor(*network, 10);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"reward", "closed"}));
}

TEST(SimulatedAdNetwork, ClosingBeforeTheEndEarnsNothing) {
    auto network = Network({.loadSeconds = 0, .videoSeconds = 5});
    Heard heard;
    auto video = network->CreateRewardedAd("unit");
    video->SetListener(heard.Listener());
    video->LoadAd();
    network->Poll(kFrame);
    video->Show();
    RunFor(*network, 4.5);
    network->CloseVideo();
    // Adds 5 seconds to the 4.5 already played, so a clock that went on after closing would pass
    // the end and report a reward.
    RunFor(*network, 5);
    EXPECT_EQ(heard.events, std::vector<std::string>{"closed"});
}

TEST(SimulatedAdNetwork, FailuresToShowAreReportedByPoll) {
    struct Case {
        const char* name;
        double failToShow;
        bool load;
        std::string expected;
    };
    for (const Case& c : {Case{"not loaded", 0, false, "failed: the video is not loaded"},
                          Case{"network failure", 1, true, "failed: simulated failure"}}) {
        auto network = Network({.loadSeconds = 0, .failToShow = c.failToShow});
        Heard heard;
        auto video = network->CreateRewardedAd("unit");
        video->SetListener(heard.Listener());
        if (c.load) video->LoadAd();
        network->Poll(kFrame);
        video->Show();
        // Show never calls the listener itself, even when it fails at once; the caller hears of it
        // on the next poll.
        EXPECT_TRUE(heard.events.empty()) << c.name;
        network->Poll(kFrame);
        EXPECT_EQ(heard.events, std::vector<std::string>{c.expected}) << c.name;
        EXPECT_FALSE(network->PlayingVideo()) << c.name;
        // In the second case the video had loaded, so a failed show uses it up just as a
        // successful one does.
        EXPECT_FALSE(video->IsLoaded()) << c.name;
    }
}

TEST(SimulatedAdNetwork, OneVideoOnScreenAtATime) {
    auto network = Network({.loadSeconds = 0});
    Heard first, second;
    auto a = network->CreateRewardedAd("a");
    auto b = network->CreateRewardedAd("b");
    a->SetListener(first.Listener());
    b->SetListener(second.Listener());
    a->LoadAd();
    b->LoadAd();
    network->Poll(kFrame);
    a->Show();
    // Both videos are loaded, so the one already playing is the only reason for refusing this one,
    // and it goes on undisturbed.
    b->Show();
    network->Poll(kFrame);
    EXPECT_EQ(network->PlayingVideo()->unitId, "a");
    EXPECT_EQ(second.events, std::vector<std::string>{"failed: another video is on screen"});
}

TEST(SimulatedAdNetwork, AVideoDroppedWhileOnScreenStaysUntilClosedAndTellsNobody) {
    auto network = Network({.loadSeconds = 0, .videoSeconds = 1});
    Heard heard;
    auto video = network->CreateRewardedAd("unit");
    video->SetListener(heard.Listener());
    video->LoadAd();
    network->Poll(kFrame);
    video->Show();
    // Gives up the handle in the middle of playing. The network keeps the one-second video on
    // screen past its end, yet neither the reward nor the closing reaches the old listener.
    video.reset();
    RunFor(*network, 2);
    ASSERT_TRUE(network->PlayingVideo());
    network->CloseVideo();
    RunFor(*network, 1);
    EXPECT_FALSE(network->PlayingVideo());
    EXPECT_TRUE(heard.events.empty());
}

TEST(SimulatedAdNetwork, BannerIsVisibleOnceLoadedAndWhileShown) {
    auto network = Network({.loadSeconds = 1});
    auto banner = network->CreateBanner("big", {320, 100}, AdPosition::Center);
    banner->LoadAd();
    // Before the load completes there is nothing to see; afterwards the banner appears without a
    // call to Show.
    EXPECT_TRUE(network->VisibleBanners().empty());
    RunFor(*network, 1);
    ASSERT_EQ(network->VisibleBanners().size(), 1u) << "a new banner shows itself when loaded";
    EXPECT_EQ(network->VisibleBanners()[0].size, (AdSize{320, 100}));
    banner->Hide();
    EXPECT_TRUE(network->VisibleBanners().empty());
    banner->Show();
    EXPECT_EQ(network->VisibleBanners().size(), 1u);
    banner->Destroy();
    EXPECT_TRUE(network->VisibleBanners().empty());
    banner->Show();
    EXPECT_TRUE(network->VisibleBanners().empty()) << "a destroyed banner stays gone";
}

TEST(SimulatedAdNetwork, HandlesMayOutliveTheNetwork) {
    auto network = Network({.loadSeconds = 0});
    auto banner = network->CreateBanner("big", {320, 100}, AdPosition::Center);
    auto video = network->CreateRewardedAd("unit");
    // The test lets go of the network before using either handle, so the calls below must cope
    // without it instead of reaching for a destroyed object.
    network.reset();
    banner->LoadAd();
    banner->Show();
    video->LoadAd();
    video->Show();
    EXPECT_FALSE(video->IsLoaded());
}

TEST(SimulatedAdNetwork, InitialiseCompletesOnTheNextPoll) {
    auto network = Network({});
    bool done = false;
    // Completion is deferred like the video events, so a caller can finish its own set-up before
    // the callback runs.
    network->Initialize([&] { done = true; });
    EXPECT_FALSE(done);
    network->Poll(kFrame);
    EXPECT_TRUE(done);
}

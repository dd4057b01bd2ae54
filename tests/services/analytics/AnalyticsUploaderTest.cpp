/*
 * Tests how analytics events are queued, sent in batches over HTTP and retried, against a local
 * server that accepts, refuses or never answers. Requests finish in the background, and their
 * results take effect only when a frame delivers them and pumps the uploader, which FramesUntil
 * does in a loop. Events carry a number, so the bodies the server received show order, loss and
 * repetition. The last tests go through AnalyticsSdk and the player's settings instead of using
 * the uploader directly.
 */
#include "platform/AnalyticsUploader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsSdk.h"
#include "platform/net/Http.h"
#include "platform/store/LocalHttpServer.h"
#include "services/analytics/Analytics.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"

namespace {
using Reply = LocalHttpServer::Reply;
using namespace std::chrono_literals;

// The number n stands in the event itself, where Numbers can read it back from what the server
// received.
std::string Event(int n) {
    return nlohmann::json{{"event", "select_content"}, {"n", n}}.dump();
}

// Plays frames until `done` holds; bounded so a hang fails instead.
template <class Done>
bool FramesUntil(Http& http, AnalyticsUploader& uploader, Done done) {
    // 400 frames with 5 ms of sleep give up after about two seconds. Completed requests are
    // delivered before the pump, so the uploader can act on an answer in the same frame.
    for (int frame = 0; frame < 400; ++frame) {
        http.DeliverCompleted();
        uploader.Pump();
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

// Joins the events of all bodies in the order given, so a lost, repeated or swapped event shows up
// in one comparison.
std::vector<int> Numbers(const std::vector<std::string>& bodies) {
    std::vector<int> numbers;
    for (const auto& body : bodies) {
        const nlohmann::json batch = nlohmann::json::parse(body);
        for (const auto& e : batch["events"])
            numbers.push_back(e["n"]);
    }
    return numbers;
}
}  // namespace

TEST(AnalyticsUploader, SendsEveryEventOnceInBatchesInOrder) {
    LocalHttpServer server([](const std::string&) { return Reply::Ok("{}"); });
    Http http;
    AnalyticsUploader uploader(http, server.Url("/collect"), {.batchSize = 3});
    for (int n = 1; n <= 7; ++n)
        uploader.Add(Event(n));
    // A batch on its way still counts as queued, so an empty queue means that the server has
    // accepted everything.
    ASSERT_TRUE(FramesUntil(http, uploader, [&] { return uploader.Queued() == 0; }));
    auto bodies = server.Bodies();
    // Seven events at three per batch need at least three requests. More are allowed, since a
    // batch may leave before it is full.
    EXPECT_GE(bodies.size(), 3u);  // no batch carries more than three
    for (const auto& body : bodies)
        EXPECT_LE(nlohmann::json::parse(body)["events"].size(), 3u);
    EXPECT_EQ(Numbers(bodies), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(AnalyticsUploader, OfflineKeepsABoundedQueueThatDropsTheOldestFirst) {
    LocalHttpServer server([](const std::string&) { return Reply::Status(503, ""); });
    Http http;
    AnalyticsUploader uploader(http, server.Url("/collect"),
                               {.queueCapacity = 4, .batchSize = 2, .retryAfter = 1h});
    uploader.Add(Event(1));
    // Waits for the refusal of the first batch, so that the pause of an hour is already running
    // when the other events arrive.
    ASSERT_TRUE(FramesUntil(http, uploader, [&] { return !uploader.Sending(); }));
    EXPECT_EQ(uploader.Queued(), 1u);  // a failed batch is kept
    for (int n = 2; n <= 9; ++n)
        uploader.Add(Event(n));
    // Event 1 was kept and eight more came, nine in all; with room for four, the five oldest are
    // dropped and 6 to 9 remain.
    EXPECT_EQ(uploader.Queued(), 4u);
    EXPECT_EQ(uploader.Dropped(), 5u);
    EXPECT_EQ(server.RequestsSeen(), 1);  // and retried only after the pause
}

TEST(AnalyticsUploader, TheNewestFourSurviveAndGoOutOnceTheServerAnswers) {
    // Atomic because the test changes it while the server may be reading it to answer a request.
    std::atomic<bool> up{false};
    LocalHttpServer server(
        [&](const std::string&) { return up ? Reply::Ok("") : Reply::Status(503, ""); });
    Http http;
    AnalyticsUploader uploader(http, server.Url("/collect"),
                               {.queueCapacity = 4, .batchSize = 10, .retryAfter = 50ms});
    uploader.Add(Event(1));
    ASSERT_TRUE(FramesUntil(http, uploader, [&] { return !uploader.Sending(); }));
    for (int n = 2; n <= 9; ++n)
        uploader.Add(Event(n));
    up = true;
    ASSERT_TRUE(FramesUntil(http, uploader, [&] { return uploader.Queued() == 0; }));
    auto bodies = server.Bodies();
    ASSERT_FALSE(bodies.empty());
    // Earlier bodies can hold refused attempts with event 1, so only the last is compared. A batch
    // size of 10 lets all four remaining events travel together.
    EXPECT_EQ(Numbers({bodies.back()}), (std::vector<int>{6, 7, 8, 9}));
}

TEST(AnalyticsUploader, DroppingTheQueueAlsoForgetsTheBatchOnItsWay) {
    LocalHttpServer server([](const std::string&) { return Reply::Status(503, ""); });
    Http http;
    AnalyticsUploader uploader(http, server.Url("/collect"),
                               {.queueCapacity = 10, .batchSize = 2, .retryAfter = 0ms});
    uploader.Add(Event(1));
    uploader.Add(Event(2));
    // Called while a request may be under way. Its refusal would normally keep the batch for a
    // retry, so the uploader has to remember that these events are no longer wanted.
    uploader.DropQueued();
    ASSERT_TRUE(FramesUntil(http, uploader, [&] { return !uploader.Sending(); }));
    EXPECT_EQ(uploader.Queued(), 0u);
}

TEST(AnalyticsSdk, AnUnreachableEndpointNeverHoldsUpTheLevelStart) {
    // The server takes the connection and never answers: a sender on the caller's thread
    // would hang here until its time-out.
    LocalHttpServer server([](const std::string&) { return Reply::Silent(); });
    Http http;
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
    sdk.SetOutputFile({});
    sdk.SendTo(http, server.Url("/collect"));
    Analytics::LogEvent(1);
    Analytics::LogEvent(1);
    ASSERT_NE(sdk.Uploader(), nullptr);
    EXPECT_TRUE(sdk.Uploader()->Sending());
    // Both events count as queued, but only one request is open: the second event waits for the
    // first request to finish.
    EXPECT_EQ(sdk.Uploader()->Queued(), 2u);
    EXPECT_EQ(http.Pending(), 1u);
    // The SDK outlives this test's Http and server, so it must stop using them before they are
    // destroyed.
    sdk.StopSending();
}

TEST(AnalyticsSdk, SwitchingAnalyticsOffForgetsWhatWaitedToBeSent) {
    LocalHttpServer server([](const std::string&) { return Reply::Status(503, ""); });
    Http http;
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
    Preferences::DeleteAll();
    sdk.SetOutputFile({});
    sdk.SendTo(http, server.Url("/collect"));
    Analytics::LogEvent(1);
    Analytics::LogEvent(2);
    ASSERT_EQ(sdk.Uploader()->Queued(), 2u);
    PlayerSettings::SetAnalytics(false);
    // The refusal of the open request is the last chance for the forgotten events to come back, so
    // the queue is checked only after it has arrived.
    ASSERT_TRUE(FramesUntil(http, *sdk.Uploader(), [&] { return !sdk.Uploader()->Sending(); }));
    EXPECT_EQ(sdk.Uploader()->Queued(), 0u);
    sdk.StopSending();
    // Removes the stored switch, so later tests start with analytics on, its default.
    Preferences::DeleteAll();
}

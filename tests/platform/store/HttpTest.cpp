/*
 * Exercises asynchronous downloads against a local server that runs on its own thread. Get queues
 * a request and returns, and the callback runs on the thread that calls DeliverCompleted, so the
 * tests loop over that call as a game loop would. Route supplies the canned answers, and the table
 * of cases pairs its paths with expected outcomes. The other tests cover late library loading,
 * refused schemes, and servers that never answer.
 */
#include "platform/net/Http.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/store/LocalHttpServer.h"

namespace {

using Reply = LocalHttpServer::Reply;

// Plays frames until the request has been delivered; bounded so a hang fails instead.
std::optional<Http::Result> Fetch(Http& http, const std::string& url) {
    std::optional<Http::Result> result;
    http.Get(url, [&](const Http::Result& r) { result = r; });
    // At 5 ms a frame, 2000 frames give up after about ten seconds, and the result is then empty.
    for (int frame = 0; frame < 2000 && !result; ++frame) {
        http.DeliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return result;
}

Reply Route(const std::string& path) {
    if (path == "/config.txt") return Reply::Ok("{\"adPeriod\": 30}");
    if (path == "/empty") return Reply::Ok("");
    if (path == "/big") return Reply::Ok(std::string(2000, 'x'));
    if (path.starts_with("/hop")) {
        // The digits after "/hop" count the redirects left: "/hop3" leads to "/hop2", "/hop1" and
        // "/hop0", which answers, so three redirects are followed.
        int n = std::stoi(path.substr(4));
        return n == 0 ? Reply::Ok("arrived") : Reply::Redirect("/hop" + std::to_string(n - 1));
    }
    return Reply::Status(404, "not here");
}

// The error is matched as a part of the real message. An empty one matches any message, so for
// successes the ok flag and the body carry the check.
struct Case {
    const char* name;
    std::string path;
    bool ok;
    std::string body;
    std::string error;
};

class HttpFetch : public ::testing::TestWithParam<Case> {};

TEST_P(HttpFetch, DeliversTheOutcomeOnTheCallingThread) {
    LocalHttpServer server(Route);
    Http::Options options;
    // "/big" answers with 2000 bytes, twice this limit, while the other bodies stay well under it.
    options.maxResponseBytes = 1000;
    Http http(options);
    const auto caller = std::this_thread::get_id();
    std::optional<std::thread::id> deliveredOn;
    std::optional<Http::Result> result;
    http.Get(server.Url(GetParam().path), [&](const Http::Result& r) {
        deliveredOn = std::this_thread::get_id();
        result = r;
    });
    // No DeliverCompleted call has been made yet, so the callback cannot have run even if the
    // server was quick.
    EXPECT_FALSE(result) << "Get must return before the answer";
    for (int frame = 0; frame < 2000 && !result; ++frame) {
        http.DeliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(deliveredOn, caller);
    EXPECT_EQ(result->ok, GetParam().ok) << result->error;
    EXPECT_EQ(result->body, GetParam().body);
    EXPECT_NE(result->error.find(GetParam().error), std::string::npos) << result->error;
    EXPECT_EQ(http.Pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Server, HttpFetch,
    ::testing::Values(Case{"Success", "/config.txt", true, "{\"adPeriod\": 30}", ""},
                      Case{"EmptyBody", "/empty", true, "", ""},
                      Case{"NotFound", "/missing", false, "", "HTTP 404"},
                      Case{"ThreeRedirects", "/hop3", true, "arrived", ""},
                      Case{"FourRedirects", "/hop4", false, "", "redirect"},
                      Case{"TooLarge", "/big", false, "", "larger than 1000 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// libcurl and the many libraries it brings are loaded by the first download, not with the game.
// Looked at in a child process, where no other test has downloaded yet.
TEST(Http, LibcurlIsLoadedByTheFirstDownloadOnly) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // RTLD_NOLOAD returns a handle only when the library is already in the process, so asking
        // does not load it.
        auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
        if (loaded()) _exit(1);
        Http http;
        LocalHttpServer server(Route);
        auto result = Fetch(http, server.Url("/config.txt"));
        if (!result || !result->ok) _exit(2);
        // _exit ends the child at once, so it does not go on to run the remaining tests. The exit
        // code carries the verdict to the parent.
        _exit(loaded() ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: loaded at start, 2: the download failed, 3: not loaded";
}

TEST(Http, OnlyWebAddressesAreFetched) {
    Http http;
    // A refused address still comes back through the callback as a failed result, so Fetch needs
    // no special case for it.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "/relative"}) {
        auto result = Fetch(http, url);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->ok);
        EXPECT_NE(result->error.find("only http and https"), std::string::npos) << url;
    }
}

TEST(Http, SilentServerNeverHoldsUpTheFrameLoop) {
    LocalHttpServer server([](const std::string&) { return Reply::Silent(); });
    // Declared outside the block so that it outlives http and can be checked after http is
    // destroyed.
    bool delivered = false;
    {
        Http http;
        http.Get(server.Url("/config.txt"), [&](const Http::Result&) { delivered = true; });
        // Frames go on while the server holds the connection without answering.
        int frames = 0;
        for (; frames < 2000 && server.RequestsSeen() == 0; ++frames) {
            http.DeliverCompleted();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The request must have reached the server before the next loop, or that loop would only
        // show that an unsent request has no answer.
        ASSERT_EQ(server.RequestsSeen(), 1);
        for (int more = 0; more < 120; ++more)
            EXPECT_EQ(http.DeliverCompleted(), 0);
        // Still waiting: the request was neither delivered nor dropped during those frames.
        EXPECT_EQ(http.Pending(), 1u);
    }  // shutting down abandons the request without waiting for the timeout
    EXPECT_FALSE(delivered);
}

TEST(Http, SilentServerEndsInATimeoutError) {
    LocalHttpServer server([](const std::string&) { return Reply::Silent(); });
    Http::Options options;
    // Far below the ten seconds Fetch allows, so the client's own timeout ends the wait.
    options.totalTimeoutMs = 200;
    Http http(options);
    auto result = Fetch(http, server.Url("/config.txt"));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("Timeout"), std::string::npos) << result->error;
}

}  // namespace

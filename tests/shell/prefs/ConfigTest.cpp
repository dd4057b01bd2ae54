/*
 * Tests how the game's configuration is read, downloaded and kept, and how deployment settings are
 * loaded from two folders. A document goes from JSON text through GameConfig::FromJson, and only
 * one that passes is applied and stored. The download tests run RemoteConfig against a local
 * server: Awake applies the stored document, Start sends the request, and DeliverCompleted, called
 * in a loop, hands over the answer. Settings are shared by the whole process, so both fixtures
 * clear them when they are destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/net/Http.h"
#include "platform/store/LocalHttpServer.h"
#include "platform/store/LogCapture.h"
#include "platform/store/TempDir.h"
#include "shell/prefs/PrefsFixture.h"
#include "shell/prefs/RemoteConfig.h"
#include "shell/prefs/Settings.h"

namespace {

using Reply = LocalHttpServer::Reply;

// Unknown members such as somethingNew are ignored, so a newer server document can still be read
// by this code.
TEST(GameConfigJson, ReadsItsMembersAndRejectsWhatItCannotRead) {
    auto full = GameConfig::FromJson(R"({"admob": {"androidBanner": "b", "iosRewarded": "r"},
        "adPeriod": 30, "rewardedVideoPeriod": 60, "rewardedVideoAmount": 10,
        "androidPackageID": "com.example.game", "iosAppID": "1", "macAppID": "2",
        "facebookPageID": "3", "somethingNew": true})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->admob.androidBanner, "b");
    EXPECT_EQ(full->admob.iosRewarded, "r");
    EXPECT_EQ(full->adPeriod, 30);
    EXPECT_EQ(full->rewardedVideoPeriod, 60);
    EXPECT_EQ(full->rewardedVideoAmount, 10);
    EXPECT_EQ(full->androidPackageID, "com.example.game");
    EXPECT_EQ(full->facebookPageID, "3");

    // A single known member is enough; those left out keep their defaults.
    auto partial = GameConfig::FromJson(R"({"adPeriod": 5})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->androidPackageID, "");

    // Collects the log lines that the refusals below produce.
    LogCapture quiet;
    for (const char* text : {"", "{}", "null", "[1,2]", "<html>", R"({"adPeriod": "soon"})",
                             R"({"admob": {"iosBanner": 3}})"}) {
        // An empty object is refused although any one member may be missing, and so is a member of
        // the wrong type, even inside admob.
        EXPECT_FALSE(GameConfig::FromJson(text)) << text;
    }
}

// Every value is checked for its type and range before anything converts it; one bad member
// refuses the whole document, and says which and why.
TEST(GameConfigJson, RefusesValuesOutOfRange) {
    // The numbers probe different checks: 1e12 is refused for its type because it is written as a
    // floating-point value, 2147483648 is one more than a 32-bit int can hold, and
    // 18446744073709551615 is the largest unsigned 64-bit value. Both of the latter must be
    // reported as they were written, not wrapped into range.
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {R"({"adPeriod": -5})",
         "GameConfig: adPeriod: expected an integer from 0 to 86400, got -5"},
        {R"({"rewardedVideoPeriod": 1e12})",
         "GameConfig: rewardedVideoPeriod: expected an integer, got 1000000000000.0"},
        {R"({"rewardedVideoAmount": 18446744073709551615})",
         "GameConfig: rewardedVideoAmount: expected an integer from 0 to 100, got "
         "18446744073709551615"},
        {R"({"rewardedVideoAmount": 2147483648})",
         "GameConfig: rewardedVideoAmount: expected an integer from 0 to 100, got 2147483648"},
        {R"({"androidPackageID": "../../../etc/passwd"})",
         "GameConfig: androidPackageID: expected a package name such as com.example.game"},
        {R"({"macAppID": "../../../etc/passwd"})", "GameConfig: macAppID: expected an identifier"},
        {R"({"facebookPageID": "a/b"})", "GameConfig: facebookPageID: expected an identifier"},
        {R"({"admob": {"androidBanner": "x; rm -rf /"}})",
         "GameConfig: admob.androidBanner: expected an ad unit"},
        {R"({"admob": "units"})", "GameConfig: admob: expected an object, got \"units\""},
        {R"({"adPeriod": 5, "adPeriod": 6})", "GameConfig: adPeriod: expected the field once"},
        {R"({"adPeriod": 1e400})", "GameConfig: expected valid JSON ("},
        {R"({"x": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "GameConfig: x: expected a value nested at most 64 deep"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Only the first 60 characters are printed, since the deeply nested case is over 200000
        // characters long.
        EXPECT_FALSE(GameConfig::FromJson(c.text)) << c.text.substr(0, 60);
        // Exactly one line per refused document; this must be an ASSERT because the next check
        // reads lines[0].
        ASSERT_EQ(log.lines.size(), 1u) << c.text.substr(0, 60);
        // The expected text has to start the line but need not be all of it, so the JSON parser's
        // own words may follow the opening bracket in the 1e400 case.
        EXPECT_EQ(log.lines[0].find(c.problem), 0u) << log.lines[0];
    }
    auto fine = GameConfig::FromJson(R"({"adPeriod": 86400, "rewardedVideoAmount": 100,
        "androidPackageID": "com.example.game_2", "iosAppID": "id1234", "macAppID": null,
        "admob": {"androidBanner": "ca-app-pub-3940256099942544/6300978111", "iosBanner": null}})");
    ASSERT_TRUE(fine) << "the largest values allowed, and nulls for members left unset";
    // The argument is the fallback: a configured amount of 100 wins over 10, while a config
    // without an amount returns the 10.
    EXPECT_EQ(fine->RubiesPerVideo(10), 100);
    EXPECT_EQ(GameConfig().RubiesPerVideo(10), 10);
}

// The controller against a server on this machine: the frame loop is played by calling
// DeliverCompleted, as the engine does at the start of every frame.
class ConfigDownload : public PrefsTest {
protected:
    // The timeout is set before Http is made from the options. The package name is a marker that
    // no server reply contains, so finding it later means that nothing was applied.
    ConfigDownload() {
        Settings::Merge(R"({"versionAPI": "v1"})", "test settings");
        options.totalTimeoutMs = 3000;
        http = std::make_unique<Http>(options);
        controller.http = http.get();
        controller.apiVersion = "v1";
        controller.config.androidPackageID = "editor default";
    }
    void Serve(Reply reply) {
        // The reply is captured by value, so the handler keeps its own copy after Serve returns.
        // Any other path gets a 404, so a wrongly built address shows up as a failed download.
        server = std::make_unique<LocalHttpServer>([reply](const std::string& path) {
            return path == "/api/v1/config.txt" ? reply : Reply::Status(404, "");
        });
        controller.rootUrl = server->Url("/api/");
    }
    void RunFramesUntilDone() {
        // Up to 2000 rounds of 5 ms give at least 10 s, well past the 3 s request timeout, so a
        // request that hangs ends by itself before the loop gives up.
        for (int frame = 0; frame < 2000 && http->Pending() > 0; ++frame) {
            http->DeliverCompleted();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(http->Pending(), 0u);
    }
    ~ConfigDownload() override { Settings::Clear(); }
    // The key ends in the API version, v1 here; the result is empty when nothing has been stored.
    std::optional<std::string> StoredDocument() const { return store.GetText("game_config_v1"); }

    // Members are destroyed in reverse order: first the controller, which holds a plain pointer to
    // http, then http, and the server after both.
    Http::Options options;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<Http> http;
    RemoteConfig controller;
};

// One server reply and what must follow from it: whether the document is stored, which package
// name is in force afterwards, and how many download error lines are logged.
struct DownloadCase {
    const char* name;
    Reply reply;
    bool stored;
    std::string packageAfter;
    int errorLines;
};

class ConfigDownloadOutcome : public ConfigDownload,
                              public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(ConfigDownloadOutcome, StoresAndAppliesOnlyWhatItShould) {
    const DownloadCase& c = GetParam();
    Serve(c.reply);
    LogCapture log;
    controller.Awake();
    controller.Start();
    RunFramesUntilDone();
    EXPECT_EQ(server->RequestsSeen(), 1);
    EXPECT_EQ(StoredDocument().has_value(), c.stored);
    // What is stored is the body exactly as the server sent it, not a rewritten form.
    if (c.stored) {
        EXPECT_EQ(StoredDocument(), c.reply.body);
    }
    EXPECT_EQ(controller.config.androidPackageID, c.packageAfter);
    // Counts failed requests only: the 404 gives one such line, while a 200 reply with an unusable
    // body gives none.
    EXPECT_EQ(log.Count("Error: GetDataFromServer - "), c.errorLines);
}

// In BadMember the package name is valid by itself, but adPeriod is -5, so the whole document is
// refused and the name is not applied either.
INSTANTIATE_TEST_SUITE_P(
    Server, ConfigDownloadOutcome,
    ::testing::Values(
        DownloadCase{"Success", Reply::Ok(R"({"androidPackageID": "com.example.fresh"})"), true,
                     "com.example.fresh", 0},
        DownloadCase{"NotFound", Reply::Status(404, "missing"), false, "editor default", 1},
        DownloadCase{"EmptyBody", Reply::Ok(""), false, "editor default", 0},
        DownloadCase{"NotJson", Reply::Ok("<html>oops</html>"), false, "editor default", 0},
        DownloadCase{"BadMember", Reply::Ok(R"({"adPeriod": -5, "androidPackageID": "com.x.y"})"),
                     false, "editor default", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigDownload, SilentServerLeavesTheFrameLoopRunning) {
    Serve(Reply::Silent());
    controller.Awake();
    controller.Start();
    // Waits until the request has reached the server; otherwise the frames below could pass before
    // there was anything to wait for.
    for (int frame = 0; frame < 2000 && server->RequestsSeen() == 0; ++frame) {
        http->DeliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server->RequestsSeen(), 1);
    // A second of frames at full rate while the server says nothing.
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_EQ(http->DeliverCompleted(), 0);
    // The request is still open, neither answered nor given up, and config and store are
    // untouched.
    EXPECT_EQ(http->Pending(), 1u);
    EXPECT_EQ(controller.config.androidPackageID, "editor default");
    EXPECT_FALSE(StoredDocument());
}

TEST_F(ConfigDownload, StoredDocumentAppliesAtCreation) {
    store.SetText("game_config_v1", R"({"androidPackageID": "com.example.stored"})");
    controller.Awake();
    EXPECT_EQ(controller.config.androidPackageID, "com.example.stored");
    // The document is kept as plain text, yet encryption has to be on afterwards for the keys that
    // are stored encrypted.
    EXPECT_TRUE(Preferences::IsEncryptionOn());
    EXPECT_EQ(RemoteConfig::StoredOrDefault().androidPackageID, "com.example.stored")
        << "away from the home screen the stored document is in force";
    store.SetText("game_config_v1", "{broken");
    LogCapture log;
    // StoredOrDefault knows no editor values, so a broken document gives a default config here,
    // whereas Awake on a controller keeps what the controller already had.
    EXPECT_EQ(RemoteConfig::StoredOrDefault().androidPackageID, "")
        << "without a good one, defaults";
}

// A bad document never replaces the last good one, so the next start keeps it too.
TEST_F(ConfigDownload, ABadDownloadKeepsTheLastGoodDocument) {
    // The server's document is well-formed JSON with a bad package name, so the stored one must
    // survive both in the store and in the running config.
    const std::string good = R"({"androidPackageID": "com.example.good"})";
    store.SetText("game_config_v1", good);
    Serve(Reply::Ok(R"({"androidPackageID": "../../../etc/passwd"})"));
    LogCapture log;
    controller.Awake();
    controller.Start();
    RunFramesUntilDone();
    EXPECT_EQ(StoredDocument(), good);
    EXPECT_EQ(controller.config.androidPackageID, "com.example.good");
    EXPECT_EQ(log.Count("GameConfig: androidPackageID"), 1);
}

TEST_F(ConfigDownload, BrokenStoredDocumentKeepsTheEditorDefault) {
    store.SetText("game_config_v1", "{broken");
    LogCapture log;
    controller.Awake();
    EXPECT_EQ(controller.config.androidPackageID, "editor default");
}

TEST_F(ConfigDownload, EmptyServerAddressMeansNoDownload) {
    controller.rootUrl = "";
    controller.Awake();
    controller.Start();
    EXPECT_EQ(http->Pending(), 0u);
}

TEST_F(ConfigDownload, AnswerForADestroyedControllerIsDropped) {
    Serve(Reply::Ok(R"({"androidPackageID": "late"})"));
    {
        // This controller is destroyed at the end of the block, right after Start has sent its
        // request. The answer arrives later and must not reach the dead object, nor be stored. It
        // borrows the address that Serve set on the fixture's controller.
        RemoteConfig shortLived;
        shortLived.http = http.get();
        shortLived.apiVersion = "v1";
        shortLived.rootUrl = controller.rootUrl;
        shortLived.Start();
    }
    RunFramesUntilDone();
    EXPECT_FALSE(StoredDocument());
}

class SettingsTest : public ::testing::Test {
protected:
    ~SettingsTest() override { Settings::Clear(); }
    static void Write(const std::string& file, const std::string& text) {
        std::ofstream(file) << text;
    }
    TempDir content, data;
};

// Files are merged key by key: rootUrl comes from the data folder, while the other keys remain as
// the content folder gave them.
TEST_F(SettingsTest, DataFolderOverridesSingleKeys) {
    Write(content.File("settings.json"), R"({"rootUrl": "https://a.example/", "versionAPI": "v1",
        "ad_sim_fill": 0.5, "flag": true})");
    Write(data.File("settings.json"), R"({"rootUrl": ""})");
    EXPECT_TRUE(Settings::Load(content.path(), data.path()));
    EXPECT_EQ(Settings::String("rootUrl", "x"), "");
    EXPECT_EQ(Settings::String("versionAPI"), "v1");
    EXPECT_EQ(Settings::Number("ad_sim_fill"), 0.5);
    EXPECT_TRUE(Settings::Bool("flag"));
    EXPECT_EQ(Settings::String("missing", "fallback"), "fallback");
}

TEST_F(SettingsTest, ProblemsAreNamedAndTheRestStillApplies) {
    Write(content.File("settings.json"), R"({"versionAPI": 2, "rootUrl": "https://a.example/"})");
    Write(data.File("settings.json"), "{not json");
    LogCapture log;
    // Loading still succeeds, because only the file in the data folder is broken; the content file
    // was read.
    EXPECT_TRUE(Settings::Load(content.path(), data.path()));
    EXPECT_EQ(log.Count(data.File("settings.json")), 1);
    // The number 2 is not converted to text: the caller gets its fallback, and the log names the
    // key.
    EXPECT_EQ(Settings::String("versionAPI", "v1"), "v1");
    EXPECT_EQ(log.Count("'versionAPI' should be a text"), 1);
    EXPECT_EQ(Settings::String("rootUrl"), "https://a.example/");
}

TEST_F(SettingsTest, MissingShippedFileIsAnError) {
    LogCapture log;
    // Neither folder has a file here; the content folder's one is required, so Load reports
    // failure.
    EXPECT_FALSE(Settings::Load(content.path(), data.path()));
    EXPECT_EQ(log.Count("is missing"), 1);
}

TEST_F(SettingsTest, ShippedFileNamesEveryDeploymentSetting) {
    // Reads the real content folder, whose path comes from the build, instead of a temporary one.
    ASSERT_TRUE(Settings::Load(CHAINSHOT_CONTENT_DIR, ""));
    EXPECT_FALSE(Settings::String("prefs_password").empty());
    for (const char* key : {"rootUrl", "versionAPI", "rate_url_android", "ad_banner_unit_id",
                            "ad_rewarded_unit_id", "analytics_endpoint"}) {
        // These keys only have to be present, whereas the password above must also have a value.
        EXPECT_TRUE(Settings::Has(key)) << key;
    }
}

}  // namespace

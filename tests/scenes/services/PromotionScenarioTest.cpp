/*
 * Runs the promotion feature from download to quit dialog against a local HTTP server. Home starts
 * the home screen with its own Http, PromotionServer answers with the list and its pictures, and
 * FramesUntil alternates delivered downloads with engine frames until a condition holds. What a
 * start leaves behind lives in Preferences and in the fixture's data folder, so a second Home in
 * the same test acts as the player's next start.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/EngineFixture.h"
#include "platform/net/Http.h"
#include "platform/sdl/SdlPictureDecoder.h"
#include "platform/store/LocalHttpServer.h"
#include "platform/store/TempDir.h"
#include "scenes/shell/ShellScenes.h"
#include "services/promotion/PictureBytes.h"
#include "services/promotion/PromotionController.h"
#include "services/promotion/PromotionQuitDialog.h"
#include "shell/core/ContentDir.h"
#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/AdFree.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Rubies.h"
#include "shell/prefs/Settings.h"
#include "shell/ui/UiImage.h"

namespace {
using Reply = LocalHttpServer::Reply;
using namespace std::chrono_literals;

// Two quit-dialog games, one of whose pictures is missing on the server, and a pop-up one.
const char* kDocument = R"({"promotes": [
    {"type": 0, "package": "com.example.kept", "featureUrl": "%ROOT%/pics/kept.png",
     "featureWidth": 400, "featureHeight": 160, "message": "A puzzle a day",
     "rewardType": 2, "rewardValue": 50, "rewardMessage": "50 rubies!"},
    {"type": 0, "package": "com.example.missing", "featureUrl": "%ROOT%/pics/missing.png",
     "featureWidth": 400, "featureHeight": 160, "rewardType": 1},
    {"type": 1, "package": "com.example.popup", "featureUrl": "%ROOT%/pics/popup.png",
     "featureWidth": 400, "featureHeight": 160}
]})";

// Each pass searches from the beginning again, so the loop ends only if root does not itself
// contain the marker; 6 is the marker's length.
std::string Document(const std::string& root) {
    std::string text = kDocument;
    for (size_t at; (at = text.find("%ROOT%")) != std::string::npos;)
        text.replace(at, 6, root);
    return text;
}

// The server of the promotions; `picture` is what /pics/kept.png answers.
struct PromotionServer {
    // Paths not named here get a 404, which is how missing.png comes to be missing. The handler
    // keeps this and asks the server for its own address, so the object must stay where it was
    // built.
    explicit PromotionServer(Reply picture = Reply::Ok(PngBytes(40, 16)))
        : server([this, picture](const std::string& path) {
              ++requests;
              if (path == "/api/v1/promote.txt") return Reply::Ok(Document(server.Url("")));
              if (path == "/pics/kept.png" || path == "/pics/popup.png") return picture;
              return Reply::Status(404, "");
          }) {}
    // Declared before the server, so the counter exists before the handler can run and is
    // destroyed after the server.
    std::atomic<int> requests{0};
    LocalHttpServer server;
};

// The home screen of a player whose data folder is `data`, downloading from `rootUrl` through
// a worker of its own.
struct Home : EngineFixture {
    // The settings must be in place before the scene loads, and the controller can take this Http
    // only once the scene has created it. With a rootUrl ending in /api/ and the version v1, the
    // list is requested at /api/v1/promote.txt, the path the test servers answer.
    Home(const TempDir& data, const std::string& rootUrl) {
        SdlPictureDecoder::Install();
        Settings::Clear();
        Settings::Merge(R"({"versionAPI": "v1", "promote_store_url_prefix": "market://details?id=",
                            "rootUrl": ")" +
                            rootUrl + "\"}",
                        "test settings");
        RegisterShellScenes(
            engine, {.levelsDirectory = ContentDir() + "/levels", .dataDirectory = data.path()});
        engine.LoadSceneNow(ShellScenes::kHome);
        Controller().http = &http;
        engine.Step();
    }
    // Settings are shared by the whole process, so they would otherwise reach the next test.
    ~Home() { Settings::Clear(); }

    // Requires a loaded home scene; the component found is dereferenced without a check.
    PromotionController& Controller() {
        return *engine.scene().FindComponent<PromotionController>();
    }
    // Plays frames until `done`; bounded so a hang fails instead.
    template <class Done>
    bool FramesUntil(Done done) {
        // Finished downloads are handed over before the frame, so done() sees their effect in the
        // same pass. The real sleep gives the worker time, as engine frames alone may pass faster
        // than a download. 300 passes of 3 ms wait for at least 0.9 s before giving up.
        for (int frame = 0; frame < 300; ++frame) {
            http.DeliverCompleted();
            engine.Step();
            if (done()) return true;
            std::this_thread::sleep_for(3ms);
        }
        return false;
    }
    bool DownloadsDone() {
        return FramesUntil([&] { return http.Pending() == 0; });
    }
    void Back() {
        engine.input().BackPressed();
        engine.Step();
    }
    // Null when no such dialog is in the scene, which the tests also use to see that it has
    // closed.
    PromotionQuitDialog* PromotionDialog() {
        auto dialogs = scene().FindComponents<PromotionQuitDialog>();
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    bool Showing(DialogSlot type) {
        return DialogController::In(engine.scene())->IsDialogShowing(type);
    }
    // Presses and releases in separate frames at the object's place on the screen. A missing
    // object fails the test but returns only from Tap, so the caller carries on.
    void Tap(const char* name) {
        Object* o = scene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        Vec3 px = engine.camera().WorldToScreen(o->Position());
        engine.input().PointerDown(px.x, px.y);
        engine.Step();
        engine.input().PointerUp(px.x, px.y);
        engine.Step();
    }

    Http http;
};

// Preferences outlive a single engine, so they are wiped on both sides of a test. The data folder
// is new for each test but shared by the Homes inside it.
struct Fresh : ::testing::Test {
    Fresh() { Preferences::DeleteAll(); }
    ~Fresh() override { Preferences::DeleteAll(); }
    TempDir data;
};
using PromotionScenario = Fresh;
}  // namespace

TEST_F(PromotionScenario, OnlyAQuitDialogPromotionWhosePictureArrivedIsOffered) {
    PromotionServer server;
    Home home(data, server.server.Url("/api/"));
    // The pictures are requested after the list has come in, so the list alone does not end the
    // wait.
    ASSERT_TRUE(
        home.FramesUntil([&] { return home.Controller().promotions && home.http.Pending() == 0; }));
    EXPECT_EQ(home.Controller().promotions->size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/promotion_cache/kept.png"));
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/promotion_cache/popup.png"));
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/promotion_cache/missing.png"));
    // Repeated because a single draw could pick the right entry by luck. If the entry without a
    // picture were offered half the time, 20 draws would miss it about once in a million runs. The
    // pop-up game has its picture but belongs to another place.
    for (int draw = 0; draw < 20; ++draw) {
        auto offered = home.Controller().GetPromotion(PromotionPlace::QuitDialog);
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->package, "com.example.kept");
    }

    home.Back();
    home.engine.Step();
    ASSERT_TRUE(home.Showing(DialogSlot::PromotionQuit));
    PromotionQuitDialog* dialog = home.PromotionDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Shown());
    EXPECT_EQ(dialog->Shown()->package, "com.example.kept");
    auto* picture = dialog->feature->GetComponent<UiImage>();
    EXPECT_EQ(picture->texture, TextureId::Named(PromotionQuitDialog::kFeatureTexture));
    // The size comes from the document, not from the picture served: 400 by 160 there gives 4.0 by
    // 1.6 here, at 100 to the unit, while the PNG is 40 by 16.
    EXPECT_NEAR(picture->size.x, 4.0f, 1e-4f);
    EXPECT_NEAR(picture->size.y, 1.6f, 1e-4f);
    // The box fits the message at its full size, though the dialog is still growing in.
    auto* box = dialog->promoteMessage->Parent()->GetComponent<UiImage>();
    // The expected width is the message measured at text size 0.26 plus 0.3 of margin.
    EXPECT_NEAR(box->size.x, home.render.MeasureText("A puzzle a day", 0.26f) + 0.3f, 1e-3f);
}

TEST_F(PromotionScenario, NoStoredListAndNoServerMeanThePlainQuitDialog) {
    Home home(data, "");
    home.Back();
    EXPECT_TRUE(home.Showing(DialogSlot::QuitGame));
    EXPECT_FALSE(home.Showing(DialogSlot::PromotionQuit));
}

TEST_F(PromotionScenario, ALaterStartOffersTheStoredListAtOnceBeforeAnyDownload) {
    {
        // The inner scope ends the first start and its server; the stored list and the cached
        // pictures remain for the next one.
        PromotionServer server;
        Home first(data, server.server.Url("/api/"));
        ASSERT_TRUE(first.FramesUntil([&] {
            return first.Controller().GetPromotion(PromotionPlace::QuitDialog).has_value() &&
                   first.http.Pending() == 0;
        }));
    }
    // The server now takes the request and never answers.
    LocalHttpServer silent([](const std::string&) { return Reply::Silent(); });
    Home next(data, silent.Url("/api/"));
    // Pressed without waiting for any download, so the offer can come only from what was stored.
    next.Back();
    EXPECT_TRUE(next.Showing(DialogSlot::PromotionQuit));
    EXPECT_EQ(next.http.Pending(), 1u) << "the download has not come back";
}

TEST_F(PromotionScenario, InstallKeepsTheClickAndOpensTheStorePageButPaysNothing) {
    std::string opened;
    // Taken before the install, since the promotion names a reward of 50 that would show up as a
    // higher balance.
    const int balance = Rubies::GetBalance();
    {
        PromotionServer server;
        Home home(data, server.server.Url("/api/"));
        RunState::Of(home.engine).system.openUrl = [&opened](const std::string& url) {
            opened = url;
        };
        ASSERT_TRUE(home.FramesUntil([&] {
            return home.Controller().GetPromotion(PromotionPlace::QuitDialog).has_value() &&
                   home.http.Pending() == 0;
        }));
        home.Back();
        ASSERT_TRUE(home.Showing(DialogSlot::PromotionQuit));
        // Lets the dialog finish growing in, so that the button is at its final place when tapped.
        home.engine.RunFor(0.5f);
        home.Tap("Install");
        // The store prefix from the settings followed by the package name.
        EXPECT_EQ(opened, "market://details?id=com.example.kept");
        EXPECT_TRUE(Preferences::GetBool("com.example.kept_clicked_install", false));
        home.engine.RunFor(0.5f);
        EXPECT_EQ(home.PromotionDialog(), nullptr) << "the dialog closed";
        EXPECT_EQ(Rubies::GetBalance(), balance);
    }
    // A second start with the click already stored: this is where a reward for the install would
    // show.
    Home next(data, "");
    next.engine.RunFor(0.5f);
    EXPECT_EQ(Rubies::GetBalance(), balance) << "no install reward at the next start";
    EXPECT_FALSE(PromotionController::IsRewarded("com.example.kept"));
}

TEST_F(PromotionScenario, AStoredRemoveAdsIsClearedOnceAListIsLoaded) {
    AdFree::Set(true);
    {
        Home noList(data, "");
        EXPECT_TRUE(AdFree::IsOn()) << "without a list nothing is settled";
    }
    // The stored list is kept unencrypted, so encryption is off just for this write and must be
    // back on before other preferences are used.
    Preferences::SetEncryption(false);
    Preferences::SetString("promotes_v1", Document("http://127.0.0.1:9"));
    Preferences::SetEncryption(true);
    Home withList(data, "");
    // Home's constructor has already loaded the scene and played a frame, which is enough for the
    // stored list to take effect.
    EXPECT_FALSE(AdFree::IsOn());
    AdFree::Set(true);
    withList.Controller().OnApplicationPause(true);
    EXPECT_TRUE(AdFree::IsOn()) << "going to the background settles nothing";
    withList.Controller().OnApplicationPause(false);
    EXPECT_FALSE(AdFree::IsOn()) << "coming back does";
}

TEST_F(PromotionScenario, ABrokenDocumentKeepsTheStoredListInUse) {
    const std::string good = Document("http://127.0.0.1:9");
    Preferences::SetEncryption(false);
    Preferences::SetString("promotes_v1", good);
    Preferences::SetEncryption(true);
    // The reply is valid JSON, but its type is a string where the working document has a number.
    LocalHttpServer server([](const std::string& path) {
        return path == "/api/v1/promote.txt" ? Reply::Ok(R"({"promotes": [{"type": "zero"}]})")
                                             : Reply::Status(404, "");
    });
    Home home(data, server.Url("/api/"));
    ASSERT_TRUE(home.DownloadsDone());
    // Stops the test before the list is dereferenced.
    ASSERT_TRUE(home.Controller().promotions);
    EXPECT_EQ(home.Controller().promotions->size(), 3u);
    // Read back the way it was written, to show that the broken reply has not replaced the stored
    // text.
    Preferences::SetEncryption(false);
    EXPECT_EQ(Preferences::GetString("promotes_v1"), good);
    Preferences::SetEncryption(true);
}

TEST_F(PromotionScenario, ATruncatedOrHugePictureIsNeverCachedNorOffered) {
    const std::string png = PngBytes(40, 16);
    // One picture breaks off halfway through its bytes, the other is 50 MiB long.
    for (const Reply& picture :
         {Reply::Ok(png.substr(0, png.size() / 2)), Reply::Huge(50 * 1024 * 1024)}) {
        // Drops the list stored by the previous round, so each round depends on its own download.
        Preferences::DeleteAll();
        PromotionServer server(picture);
        Home home(data, server.server.Url("/api/"));
        ASSERT_TRUE(home.FramesUntil(
            [&] { return home.Controller().promotions && home.http.Pending() == 0; }));
        EXPECT_FALSE(std::filesystem::exists(data.path() + "/promotion_cache/kept.png"))
            << picture.filler;
        EXPECT_FALSE(home.Controller().GetPromotion(PromotionPlace::QuitDialog));
        home.Back();
        EXPECT_TRUE(home.Showing(DialogSlot::QuitGame)) << picture.filler;
    }
}

TEST_F(PromotionScenario, APictureSpoiltOnTheDiskFallsBackToThePlainQuitDialog) {
    {
        PromotionServer server;
        Home first(data, server.server.Url("/api/"));
        ASSERT_TRUE(first.FramesUntil([&] {
            return first.Controller().GetPromotion(PromotionPlace::QuitDialog).has_value() &&
                   first.http.Pending() == 0;
        }));
    }
    // The temporary stream closes at the end of this statement, so the bad bytes are on the disk
    // before the next start. The file still exists under its name; only its content is no longer a
    // picture.
    std::ofstream(data.path() + "/promotion_cache/kept.png", std::ios::trunc) << "spoilt";
    Home next(data, "");
    next.Back();
    // One more frame lets the failed promotion dialog give way to the plain one.
    next.engine.Step();
    EXPECT_TRUE(next.Showing(DialogSlot::QuitGame));
    EXPECT_FALSE(next.Showing(DialogSlot::PromotionQuit));
    EXPECT_EQ(next.PromotionDialog(), nullptr);
}

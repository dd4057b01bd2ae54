#include "app/GameApp.h"

#include <openssl/crypto.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <iostream>
#include <optional>
#include <thread>

#include "app/FrameClock.h"
#include "app/FrameStats.h"
#include "app/GameScenes.h"
#include "app/WindowMemory.h"
#include "art/ArtLibrary.h"
#include "art/ArtWorkshop.h"
#include "art/BackgroundArt.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/net/Http.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "platform/sdl/DataDir.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlPictureDecoder.h"
#include "platform/sdl/SdlRender.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/store/DataFolderLock.h"
#include "play/level/LevelPlay.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/core/ContentDir.h"
#include "shell/core/RunState.h"
#include "shell/prefs/LevelNumbersUpgrade.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/PrefsCommand.h"
#include "shell/prefs/PrefsSession.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Settings.h"
#include "tools/runners/LevelReport.h"
#include "tools/runners/LevelRunner.h"
#include "tools/runners/WatchRunner.h"
#include "tools/script/ScriptPlayer.h"

namespace {
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    AwaitPrefs();
    // The engine's scenes may still write preferences while they are torn down.
    engine_.reset();
    prefs_.reset();
    folderLock_.reset();
}

int GameApp::Run() {
    // Headless and bot runs keep to memory unless a data folder is named, so the bot never
    // touches the player's progress.
    const bool playersOwnRun = !options_.headless && !options_.bot;
    if (playersOwnRun || options_.dataDir) dataDir_ = ResolveDataDir(options_.dataDir);
    Settings::Load(ContentDir(), dataDir_);
    SdlPictureDecoder::Install();
    if (!dataDir_.empty()) {
        folderLock_ = std::make_unique<DataFolderLock>(dataDir_);
        if (folderLock_->HeldElsewhere()) return RefuseSecondCopy();
        // Deriving the preference key takes a while: it is done on a thread of its own,
        // while the window opens, and waited for before the game first reads a preference.
        prefsOpening_ = std::async(std::launch::async, [dir = dataDir_] {
            auto session = std::make_unique<PrefsSession>(dir);
            // What OpenSSL keeps for this thread goes with it.
            OPENSSL_thread_stop();
            return session;
        });
        AnalyticsSdk::Instance().SetOutputFile(dataDir_ + "/analytics.jsonl");
        // Only runs with a data folder send: the bot's test plays are nobody's usage.
        AnalyticsSdk::Instance().SendTo(Http::Shared(), Settings::String("analytics_endpoint"));
    }
    if (!options_.prefsCommand.empty()) {
        AwaitPrefs();
        if (options_.prefsCommand[0] == "dump") return PrefsCommand::Dump(std::cout);
        return PrefsCommand::Get(options_.prefsCommand[1], std::cout, std::cerr);
    }
    if (options_.headless) {
        AwaitPlayersSave();
        return RunHeadless();
    }
    return RunWindowed();
}

void GameApp::AwaitPrefs() {
    if (prefsOpening_.valid()) prefs_ = prefsOpening_.get();
}

void GameApp::AwaitPlayersSave() {
    AwaitPrefs();
    if (prefs_) LevelNumbersUpgrade::Apply();
}

int GameApp::RefuseSecondCopy() const {
    const std::string message = folderLock_->Message();
    std::fprintf(stderr, "chainshot: %s\n", message.c_str());
    // A player who started the game twice sees no terminal; scripted and picture runs are
    // someone's automation, which must not wait on a dialog.
    const bool playerAtTheWindow = !options_.headless && options_.prefsCommand.empty() &&
                                   !options_.script && !options_.screenshot;
    if (playerAtTheWindow) {
        SdlDesktop::ShowWarning(message);
    }
    return kExitFolderInUse;
}

int GameApp::FirstScene() const {
    if (!options_.level) return ShellScenes::kHome;
    Progress::SetCurrentLevel(*options_.level);
    return ShellScenes::kLevel;
}

void GameApp::SetUpEngine(Render& render, Audio& audio, ArtWorkshop* art) {
    engine_ = std::make_unique<Engine>(render, audio, options_.seed);
    engine_->camera().screenWidth = render.OutputWidth();
    engine_->camera().screenHeight = render.OutputHeight();
    engine_->AddFrameStartHook([] {
        Http::Shared().DeliverCompleted();
        AnalyticsSdk::Instance().Pump();
    });
    GameScenes::Register(*engine_, render, audio,
                         {.art = art,
                          .bot = options_.bot,
                          .botSkill = options_.botSkill.value_or(BotSkill::Perfect),
                          .seed = options_.seed,
                          .guides = !options_.script,
                          .dataDirectory = dataDir_});
}

bool GameApp::LoadScript(std::optional<ScriptPlayer>& script) const {
    if (!options_.script) return true;
    ScriptPlayer::ParseResult parsed = ScriptPlayer::Load(*options_.script);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "chainshot: %s\n", parsed.error.c_str());
        return false;
    }
    script.emplace(std::move(parsed.commands));
    return true;
}

void GameApp::ReportScriptedLevel(double wallMs) const {
    if (!options_.level) return;
    const LevelPlay* level = LevelPlay::In(engine_->scene());
    if (!level) {
        std::fprintf(stderr,
                     "chainshot: the script left the level, so there is no level to report\n");
        return;
    }
    LevelReport report = LevelReport::Of(level, *engine_, *options_.level, options_.seed, wallMs);
    std::cout << report.ToJson() << std::endl;
}

int GameApp::RunHeadlessScript() {
    const auto started = Clock::now();
    std::optional<ScriptPlayer> script;
    if (!LoadScript(script)) return 2;
    NullRender render;
    NullAudio audio;
    SetUpEngine(render, audio, nullptr);
    script->onScreenshot = [](const std::string& name) {
        Log::Info("Screenshot " + name + " skipped: a headless run draws nothing");
    };
    bool quit = false;
    RunState::Of(*engine_).system.quit = [&quit] { quit = true; };
    engine_->LoadScene(FirstScene());
    while (!quit && !script->Finished()) {
        script->BeforeStep(*engine_);
        engine_->Step();
    }
    ReportScriptedLevel(MillisecondsSince(started));
    Preferences::Save();
    // The scenes go before the backends they play and draw through.
    engine_.reset();
    return 0;
}

int GameApp::RunHeadless() {
    if (options_.script) return RunHeadlessScript();
    if (options_.watch) {
        return WatchRunner::RunAndPrint(
            *options_.level, options_.seed, ContentDir() + "/levels", std::cout, std::cerr,
            options_.maxSeconds.value_or(WatchRunner::kDefaultMaxSeconds));
    }
    if (options_.bot) return RunBot();
    std::fprintf(
        stderr, "chainshot: --headless needs --level N with --watch or --bot, or --script FILE\n%s",
        Usage());
    return 2;
}

int GameApp::RunBot() {
    NullRender render;
    NullAudio audio;
    engine_ = std::make_unique<Engine>(render, audio, options_.seed);
    engine_->AddFrameStartHook([] {
        Http::Shared().DeliverCompleted();
        AnalyticsSdk::Instance().Pump();
    });
    LevelRunner::Options run;
    run.level = *options_.level;
    run.seed = options_.seed;
    run.bot = true;
    run.skill = options_.botSkill.value_or(BotSkill::Perfect);
    run.maxSeconds = options_.maxSeconds.value_or(LevelRunner::kDefaultMaxSeconds);
    run.levelsDirectory = ContentDir() + "/levels";
    // One-off set-up of the process, not of the level the run times.
    Preferences::PrepareCipher();
    LevelRunner::Report report = LevelRunner::Run(*engine_, run);
    std::cout << report.ToJson() << std::endl;
    if (!report.error.empty()) std::cerr << report.error << std::endl;
    engine_.reset();
    return report.exitCode;
}

std::vector<std::string> GameApp::FirstScreenArt() const {
    if (options_.level) return {"ui", "balls", "field", "pickups", "ice"};
    return {"ui", "title", "balls", "field", BackgroundArt::Name(0)};
}

int GameApp::RunWindowed() {
    const auto started = Clock::now();
    FrameStats stats;
    // The pictures the first screen shows are painted on other threads while the window
    // opens; the rest follow once it is up.
    const int painters = std::thread::hardware_concurrency() >= 4 ? 2 : 1;
    ArtWorkshop art(ArtLibrary::Jobs(), FirstScreenArt(), painters);
    std::optional<ScriptPlayer> script;
    if (!LoadScript(script)) return 2;
    // Scripts, screenshots and counted frames step once per drawn frame, so the same run
    // always gives the same pictures, however slow the machine.
    const bool lockstep = options_.screenshot || script || options_.frames;
    // The player's window comes back where it was left. A size asked for on the command
    // line, and scripted or counted runs, keep the window they asked for and leave the
    // remembered one alone.
    const bool remembersPlace = !lockstep && !options_.windowSize;
    std::string error;
    SdlWindow::Options windowOptions;
    if (options_.windowSize) {
        windowOptions.width = options_.windowSize->first;
        windowOptions.height = options_.windowSize->second;
    }
    // Unseen until the preferences say where it goes, so it does not jump once shown.
    windowOptions.hidden = remembersPlace;
    auto window = SdlWindow::Open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "chainshot: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    const int framesWanted = options_.frames.value_or(1);
    // Frames are kept for reading back only when a picture is to be saved.
    auto render = SdlRender::Create(
        window->handle(),
        {.vsync = !lockstep, .keepFrames = options_.screenshot.has_value() || script.has_value()});
    if (!render) {
        std::fprintf(stderr, "chainshot: cannot draw into the window\n");
        return 1;
    }
    SdlAudio audio;
    AwaitPlayersSave();
    std::optional<WindowMemory> place;
    if (remembersPlace) {
        place.emplace(*window);
        place->Restore();
    }
    SetUpEngine(*render, audio, &art);
    // The window follows the stored choice, and F11 stores what it switched to. Scripted and
    // counted runs keep the window they asked for, so their pictures stay the same.
    bool settingsChanged = !lockstep;
    PlayerSettings::SetOnChanged([&settingsChanged] { settingsChanged = true; });
    bool lastFullscreen = window->fullscreen();

    bool quit = false;
    SystemActions& system = RunState::Of(*engine_).system;
    system.quit = [&quit] { quit = true; };
    system.openUrl = [](const std::string& url) { SdlDesktop::OpenUrl(url); };
    bool savedAll = true;
    if (script) {
        script->onScreenshot = [&](const std::string& name) {
            engine_->Draw();
            savedAll &= render->SaveScreenshot(name + ".png");
        };
    }
    engine_->LoadScene(FirstScene());

    FrameClock clock;
    auto last = Clock::now();
    int frames = 0;
    while (!quit) {
        const auto frameStarted = Clock::now();
        // Sound and the pictures no screen has shown yet come once the first frame is up:
        // they would only hold it back.
        if (frames == 1) {
            audio.Start();
            art.BeginTheRest();
        }
        SdlWindow::Events events = window->PumpEvents(engine_->input());
        if (events.quitRequested) break;
        if (window->fullscreen() != lastFullscreen) {
            PlayerSettings::SetFullscreen(window->fullscreen());
            settingsChanged = false;
        } else if (settingsChanged) {
            settingsChanged = false;
            if (!lockstep && PlayerSettings::Fullscreen() != window->fullscreen()) {
                window->ToggleFullscreen();
            }
        }
        lastFullscreen = window->fullscreen();
        if (place) {
            place->Watch(std::chrono::duration<double>(frameStarted.time_since_epoch()).count());
        }
        if (events.pauseChanged) engine_->ApplicationPause(events.paused);
        engine_->camera().screenWidth = render->OutputWidth();
        engine_->camera().screenHeight = render->OutputHeight();

        auto now = Clock::now();
        int steps = lockstep ? 1 : clock.Advance(std::chrono::duration<double>(now - last).count());
        last = now;
        if (frames == 0) steps = std::max(steps, 1);
        for (int i = 0; i < steps; ++i) {
            if (script) script->BeforeStep(*engine_);
            engine_->Step();
        }
        engine_->Draw();
        stats.Presented(MillisecondsSince(frameStarted));
        if (++frames == 1 && options_.stats) {
            std::printf("%s\n", FrameStats::StartupJson().c_str());
            std::fflush(stdout);
        }
        if (options_.screenshot && frames >= framesWanted) {
            bool saved = render->SaveScreenshot(*options_.screenshot);
            if (!saved) {
                std::fprintf(stderr, "chainshot: could not save %s\n",
                             options_.screenshot->c_str());
            }
            savedAll &= saved;
            break;
        }
        if (script && script->Finished()) break;
        if (options_.frames && !options_.screenshot && !script && frames >= framesWanted) break;
    }
    if (script) ReportScriptedLevel(MillisecondsSince(started));
    if (place) place->Keep();
    PlayerSettings::SetOnChanged(nullptr);
    Preferences::Save();
    if (options_.stats && frames > 0) std::printf("%s\n", stats.SummaryJson().c_str());
    // The scenes go before the window, renderer and mixer they draw and play through.
    engine_.reset();
    return savedAll ? 0 : 1;
}

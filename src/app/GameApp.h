#pragma once
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tools/script/ScriptPlayer.h"

class Engine;
class Render;
class Audio;
class PrefsSession;
class ArtWorkshop;
class DataFolderLock;

// One run of the game as the command line asked: in a window, headless, or for a picture.
class GameApp {
public:
    // Another copy of the game is using the data folder.
    static constexpr int kExitFolderInUse = 4;

    explicit GameApp(Options options);
    ~GameApp();
    int Run();

private:
    int RunWindowed();
    int RunHeadless();
    // Builds the engine with the game's scenes; art and sound only where someone sees them.
    void SetUpEngine(Render& render, Audio& audio, ArtWorkshop* art);
    // The preference file, once its opening (started in Run) has finished.
    void AwaitPrefs();
    // The save a game run plays on, upgraded to today's level numbers.
    void AwaitPlayersSave();
    // The art jobs the first screen needs.
    std::vector<std::string> FirstScreenArt() const;
    int RunBot();
    int RunHeadlessScript();
    // A script run inside a level ends with the same JSON line as a bot run.
    void ReportScriptedLevel(double wallMs) const;
    // Reads --script FILE; false (with the reason printed) when it does not parse.
    bool LoadScript(std::optional<ScriptPlayer>& script) const;
    int FirstScene() const;
    // Says that another copy holds the data folder, and gives the exit code.
    int RefuseSecondCopy() const;

    Options options_;
    std::string dataDir_;
    // Held for the whole run, from before the store opens until after it is flushed.
    std::unique_ptr<DataFolderLock> folderLock_;
    std::future<std::unique_ptr<PrefsSession>> prefsOpening_;
    std::unique_ptr<PrefsSession> prefs_;
    std::unique_ptr<Engine> engine_;
};

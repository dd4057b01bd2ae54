#pragma once
#include <memory>

#include "CommandLine.h"

class Engine;
class Render;
class Audio;

// One run of the game as the command line asked: in a window, headless, or for a picture.
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    int Run();

private:
    int RunWindow();
    int RunHeadless();
    int RunScreenshot();
    void SetUpEngine(Render& render, Audio& audio, bool withArtAndSound);

    Options options_;
    std::unique_ptr<Engine> engine_;
};

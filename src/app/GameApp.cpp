#include "GameApp.h"

#include <cstdio>

#include "platform/Engine.h"

GameApp::GameApp(Options options) : options_(std::move(options)) {}
GameApp::~GameApp() = default;

int GameApp::Run() {
    if (options_.headless) return RunHeadless();
    if (options_.screenshot) return RunScreenshot();
    return RunWindow();
}

int GameApp::RunWindow() {
    std::fprintf(stderr, "chainshot: the window is not available in this build yet\n");
    return 1;
}

int GameApp::RunHeadless() {
    std::fprintf(stderr, "chainshot: headless runs are not available in this build yet\n");
    return 1;
}

int GameApp::RunScreenshot() {
    std::fprintf(stderr, "chainshot: screenshots are not available in this build yet\n");
    return 1;
}

void GameApp::SetUpEngine(Render&, Audio&, bool) {}

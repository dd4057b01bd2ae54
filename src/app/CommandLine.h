#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/bot/BotSkill.h"

// What the player or a script asked for on the command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool bot = false;
    std::optional<BotSkill> botSkill;  // none: perfect
    bool watch = false;
    bool stats = false;
    std::optional<int> level;
    uint64_t seed = 1;
    std::optional<float> maxSeconds;
    std::optional<std::string> validateLevelsDir;  // "" = the shipped levels
    std::optional<std::string> screenshot;
    // With --screenshot: steps before the picture (1 if not given); alone: frames to draw
    // before quitting.
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    std::optional<std::pair<int, int>> windowSize;
    std::optional<std::string> script;
    std::vector<std::string> prefsCommand;  // {"dump"} or {"get", KEY}
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line made sense
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();
// "chainshot VERSION" and a line break.
const char* VersionLine();

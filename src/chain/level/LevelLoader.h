#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/level/LevelDefinition.h"

// Either a level that passed every check, or the list of what is wrong with its file.
struct LevelLoadResult {
    std::optional<LevelDefinition> definition;
    // One line per problem: "<file>: <field>: expected ...".
    std::vector<std::string> errors;

    explicit operator bool() const { return definition.has_value(); }
};

// Reads level files (content/levels/Level_N.json). Every field is checked, so a level that
// loads can be played without further checks; bad data never crashes the loader.
class LevelLoader {
public:
    // The launcher must stay this far from every path: one ball diameter and a margin.
    static constexpr float kLauncherClearance = 0.8f;
    static constexpr int kBackgroundCount = 7;

    // Bounds that keep a level playable and its numbers far from overflow. Level files are
    // hand-made and small; anything beyond these is a mistake or an attack.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // A chain never cruises faster than it rolls back after a match.
    static constexpr double kMinSpeed = 0.05;
    static constexpr double kMaxSpeed = 5.0;
    static constexpr int kMaxWaves = 100;
    static constexpr int kMaxWaveBalls = 200;
    static constexpr double kMaxDelay = 120.0;
    static constexpr int kMaxScore = 10000000;
    static constexpr int kMaxColourWeight = 10000;
    static constexpr int kMaxItems = 100;
    // One threshold fewer than the launcher's grades would use all of them; one more is kept,
    // never read, as the default list shows.
    static constexpr size_t kMaxCannonThresholds = 3;
    static constexpr int kMaxCannonLevel = 100000;
    static constexpr double kMaxItemGap = 3600.0;
    static constexpr int kMaxPathNodes = 1000;
    // Shorter than this, a chain has no room to enter before it reaches the hole.
    static constexpr float kMinPathLength = 2.0f;
    // Balls off the shot plane by more than this would be missed by shots passing over them.
    static constexpr float kMaxDepth = 0.25f;

    // "Level_" + number, the name a level is loaded by.
    static std::string AssetName(int level);
    static LevelLoadResult Load(int level, const std::filesystem::path& levelsDirectory);
    static LevelLoadResult LoadFile(const std::filesystem::path& file);
    // `fileName` only names the source in messages.
    static LevelLoadResult Parse(std::string_view text, const std::string& fileName);
};

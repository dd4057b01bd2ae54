#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/Attacks.h"

// Either a level that passed every check, or the list of what is wrong with its file.
struct LevelLoadResult {
    std::optional<Attacks> attacks;
    // One line per problem: "<file>: <field>: expected ...".
    std::vector<std::string> errors;

    explicit operator bool() const { return attacks.has_value(); }
};

// Reads level files (content/levels/Level_N.json). Every field is checked, so a level that
// loads can be played without further checks; bad data never crashes the loader.
class LevelLoader {
  public:
    // The launcher must stay this far from every path: one ball diameter and a margin.
    static constexpr float kLauncherClearance = 0.8f;
    static constexpr int kBackgroundCount = 4;

    // "Level_" + number, the name a level is loaded by.
    static std::string AssetName(int level);
    static LevelLoadResult Load(int level, const std::filesystem::path& levelsDirectory);
    static LevelLoadResult LoadFile(const std::filesystem::path& file);
    // `fileName` only names the source in messages.
    static LevelLoadResult Parse(std::string_view text, const std::string& fileName);
};

#pragma once
#include <string>

// Deployment settings: a flat JSON object in content/settings.json, whose keys a
// settings.json in the data folder may override one by one. Server addresses, store pages,
// ad units and the preference password live here, never in code.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Reads both files; a problem with either is logged and the rest still applies. False when
    // the shipped file could not be used.
    static bool Load(const std::string& contentDir, const std::string& dataDir);
    // Adds the keys of one JSON object; `origin` names it in error messages.
    static bool Merge(const std::string& jsonText, const std::string& origin);
    static void Clear();

    static bool Has(const std::string& key);
    // The fallback when the key is absent or of another type (the latter is logged).
    static std::string String(const std::string& key, const std::string& fallback = "");
    static double Number(const std::string& key, double fallback = 0);
    static bool Bool(const std::string& key, bool fallback = false);
};

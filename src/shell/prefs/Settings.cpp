/*
 * Keeps one JSON object of settings in memory for the whole process. Load merges the shipped file
 * and then the one in the data folder into it, and the typed readers look keys up there through
 * Read. Before any merge, each reader returns its fallback.
 */
#include "shell/prefs/Settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Built on first use, so a reader called during static initialisation still finds a valid object.
json& Values() {
    static json values = json::object();
    return values;
}

// Reads a value of the wanted type, or says in the log why the fallback applies.
template <class T, class IsType>
T Read(const std::string& key, T fallback, IsType isType, const char* typeName) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    if (!isType(*it)) {
        Log::Error("Settings: '" + key + "' should be " + typeName + ", found " + it->dump() +
                   "; using the default");
        return fallback;
    }
    return it->get<T>();
}

bool MergeFile(const fs::path& path, bool required) {
    // With the error code, a failed lookup counts as a missing file and does not throw.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (required) Log::Error("Settings: " + path.string() + " is missing");
        return !required;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open shows up here. An empty file gets past this test and is refused by Merge as
    // invalid JSON.
    if (!in) {
        Log::Error("Settings: cannot read " + path.string());
        return false;
    }
    return Settings::Merge(text.str(), path.string());
}

}  // namespace

bool Settings::Load(const std::string& contentDir, const std::string& dataDir) {
    // The shipped file goes first, because the later merge wins for a key both files hold.
    bool shipped = MergeFile(fs::path(contentDir) / kFileName, true);
    if (!dataDir.empty()) MergeFile(fs::path(dataDir) / kFileName, false);
    return shipped;
}

bool Settings::Merge(const std::string& jsonText, const std::string& origin) {
    // With exceptions off, bad text gives a discarded value, so nothing is merged from a
    // half-valid document.
    json document = json::parse(jsonText, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Settings: " + origin + " is not valid JSON; its values are ignored");
        return false;
    }
    if (!document.is_object()) {
        Log::Error("Settings: " + origin + " must hold one JSON object; its values are ignored");
        return false;
    }
    for (auto& [key, value] : document.items()) {
        // Replaces the whole value: {"a":1,"b":2} followed by {"b":3} leaves a at 1 and b at 3,
        // while a nested object is swapped, not merged.
        Values()[key] = value;
    }
    return true;
}

void Settings::Clear() {
    Values() = json::object();
}

bool Settings::Has(const std::string& key) {
    return Values().contains(key);
}

std::string Settings::String(const std::string& key, const std::string& fallback) {
    return Read<std::string>(
        key, fallback, [](const json& v) { return v.is_string(); }, "a text");
}

double Settings::Number(const std::string& key, double fallback) {
    // Whole numbers pass as well, so a setting written as 5 is read as 5.0.
    return Read<double>(
        key, fallback, [](const json& v) { return v.is_number(); }, "a number");
}

bool Settings::Bool(const std::string& key, bool fallback) {
    return Read<bool>(
        key, fallback, [](const json& v) { return v.is_boolean(); }, "true or false");
}

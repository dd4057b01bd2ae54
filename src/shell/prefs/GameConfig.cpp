/*
 * Turns a configuration text into a GameConfig, whole or not at all. FromJson parses the text,
 * drops null members and passes the rest to a ConfigReader, which checks numbers against ranges
 * and identifiers against a TextRule. Parse errors and refused members go into one shared list of
 * problems, and a result is returned only if that list stays empty, so a caller never gets a
 * half-filled configuration.
 */
#include "shell/prefs/GameConfig.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Log.h"
#include "platform/json/JsonFieldReader.h"
#include "platform/json/StrictJson.h"

using nlohmann::json;

namespace {

constexpr size_t kMaxIdentifier = 100;

// Plain ASCII ranges, unlike std::isalnum, do not depend on the locale and cope with negative char
// values.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// com.example.game: dot-separated names, each starting with a letter.
bool IsPackageName(const std::string& text) {
    // An empty text means not configured and is accepted.
    if (text.empty()) return true;
    if (text.size() > kMaxIdentifier || text.find('.') == std::string::npos) return false;
    // True at the beginning of each dot-separated name, so a dot met while it is set marks an
    // empty name: a leading dot or the second of two in a row.
    bool atStart = true;
    for (char c : text) {
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
        } else if (atStart) {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
            atStart = false;
        } else if (!IsAlnum(c) && c != '_') {
            return false;
        }
    }
    // Still at a start here means the text was cut off after a dot: "com.example." is refused,
    // "com.example.game" passes.
    return !atStart;
}

// Store and page identifiers: letters, digits and a few marks, never a path.
bool IsStoreId(const std::string& text) {
    // "a.b" passes, while ".a" and "a..b" do not. An empty text passes as not configured.
    if (text.size() > kMaxIdentifier || text.starts_with('.') ||
        text.find("..") != std::string::npos) {
        return false;
    }
    for (char c : text) {
        if (!IsAlnum(c) && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

// ca-app-pub-1234/5678 and ca-app-pub-1234~5678.
bool IsAdUnit(const std::string& text) {
    if (text.size() > kMaxIdentifier) return false;
    for (char c : text) {
        if (!IsAlnum(c) && c != '-' && c != '_' && c != '~' && c != '/') return false;
    }
    return true;
}

// Pairs a check with the wording of its error message, so the two must be changed together.
struct TextRule {
    bool (*accepts)(const std::string&);
    const char* expected;
};
constexpr TextRule kPackageName{IsPackageName, "a package name such as com.example.game"};
constexpr TextRule kStoreId{IsStoreId, "an identifier of letters, digits, '.', '_' or '-'"};
constexpr TextRule kAdUnit{IsAdUnit, "an ad unit of letters, digits, '-', '_', '~' or '/'"};

// A server may send null for a member it does not set.
json WithoutNulls(json object) {
    for (auto it = object.begin(); it != object.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = it->is_null() ? object.erase(it) : std::next(it);
    }
    return object;
}

// Fills a GameConfig and adds problems to the caller's vector. It carries on after a bad member,
// so one document can report several problems at once.
class ConfigReader {
public:
    explicit ConfigReader(std::vector<std::string>& problems) : in_("GameConfig", problems) {}

    void Read(const json& document, GameConfig& config) {
        const JsonFieldReader::Range<int> period{0, GameConfig::kMaxPeriodSeconds};
        in_.Int(document, "adPeriod", "", config.adPeriod, period);
        in_.Int(document, "rewardedVideoPeriod", "", config.rewardedVideoPeriod, period);
        in_.Int(document, "rewardedVideoAmount", "", config.rewardedVideoAmount,
                {0, GameConfig::kMaxVideoRubies});
        Text(document, "", "androidPackageID", config.androidPackageID, kPackageName);
        Text(document, "", "iosAppID", config.iosAppID, kStoreId);
        Text(document, "", "macAppID", config.macAppID, kStoreId);
        Text(document, "", "facebookPageID", config.facebookPageID, kStoreId);
        auto admob = document.find("admob");
        if (admob == document.end()) return;
        if (!admob->is_object()) return in_.Error("admob", "an object", *admob);
        // The sweep in FromJson removes direct members of the document only, so nulls inside admob
        // are dropped here.
        const json units = WithoutNulls(*admob);
        AdUnitIds& a = config.admob;
        const std::pair<const char*, std::string*> fields[] = {
            {"androidInterstitial", &a.androidInterstitial},
            {"iosInterstitial", &a.iosInterstitial},
            {"androidBanner", &a.androidBanner},
            {"iosBanner", &a.iosBanner},
            {"androidRewarded", &a.androidRewarded},
            {"iosRewarded", &a.iosRewarded}};
        for (const auto& [name, field] : fields) {
            Text(units, "admob", name, *field, kAdUnit);
        }
    }

    JsonFieldReader& in() { return in_; }

private:
    void Text(const json& object, const std::string& path, const char* key, std::string& out,
              const TextRule& rule) {
        // Read into a local first, so a text the rule refuses does not reach `out`.
        std::string value;
        if (!in_.Text(object, key, path, value)) return;
        if (!rule.accepts(value)) {
            return in_.Error(JsonFieldReader::Join(path, key),
                             std::string(rule.expected) + " (at most " +
                                 std::to_string(kMaxIdentifier) + " characters)",
                             object[key]);
        }
        out = value;
    }

    JsonFieldReader in_;
};

}  // namespace

std::optional<GameConfig> GameConfig::FromJson(const std::string& text) {
    std::vector<std::string> problems;
    ConfigReader reader(problems);
    std::optional<GameConfig> config;
    StrictJson::Result parsed = StrictJson::Parse(text);
    if (!parsed) {
        const StrictJson::Problem& problem = *parsed.problem;
        if (problem.field.empty()) {
            reader.in().FileError(problem.expected);
        } else {
            reader.in().Error(problem.field, problem.expected);
        }
    } else if (!parsed.document.is_object()) {
        reader.in().FileError("a JSON object of configuration members");
    } else if (!parsed.document.empty()) {
        // Reached only for an object with members. An empty one gives neither a result nor a
        // message, so {} leaves the configuration in force.
        GameConfig read;
        reader.Read(WithoutNulls(parsed.document), read);
        // One problem discards everything: an adPeriod of 86401 is over the limit of 24 * 60 * 60
        // = 86400, so valid members beside it are dropped too.
        if (problems.empty()) config = read;
    }
    for (const std::string& problem : problems) {
        Log::Error(problem + "; keeping the configuration in force");
    }
    return config;
}

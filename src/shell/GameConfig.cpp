/*
 * Turns a JSON text into a GameConfig, all or nothing. Known members are copied one by one into a
 * fresh object, and a type error on the way discards that object. The caller's own configuration
 * is not touched here, so a half-read document cannot mix with it.
 */
#include "shell/GameConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

using nlohmann::json;

namespace {

// Copies one member if present; a member of the wrong type rejects the document.
template <class T>
void Member(const json& object, const char* name, T& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    // The library throws a type error on a mismatch, such as text for adPeriod, and FromJson
    // catches it. A number of another kind is converted instead: 2.5 read into an int gives 2.
    field = it->get<T>();
}

}  // namespace

std::optional<GameConfig> GameConfig::FromJson(const std::string& text) {
    // The false turns off parse exceptions; malformed text comes back as a discarded value, which
    // the next test catches.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("GameConfig: the configuration is not a JSON object; keeping the current one");
        return std::nullopt;
    }
    // An empty object is valid JSON, but accepting it would replace the caller's configuration
    // with zeros and empty strings.
    if (document.empty()) return std::nullopt;
    GameConfig config;
    try {
        Member(document, "adPeriod", config.adPeriod);
        Member(document, "rewardedVideoPeriod", config.rewardedVideoPeriod);
        Member(document, "rewardedVideoAmount", config.rewardedVideoAmount);
        Member(document, "androidPackageID", config.androidPackageID);
        Member(document, "iosAppID", config.iosAppID);
        Member(document, "macAppID", config.macAppID);
        Member(document, "facebookPageID", config.facebookPageID);
        // An admob member that is not an object is skipped and the rest still counts, while a
        // wrong type inside it rejects the whole document.
        if (auto admob = document.find("admob"); admob != document.end() && admob->is_object()) {
            Member(*admob, "androidInterstitial", config.admob.androidInterstitial);
            Member(*admob, "iosInterstitial", config.admob.iosInterstitial);
            Member(*admob, "androidBanner", config.admob.androidBanner);
            Member(*admob, "iosBanner", config.admob.iosBanner);
            Member(*admob, "androidRewarded", config.admob.androidRewarded);
            Member(*admob, "iosRewarded", config.admob.iosRewarded);
        }
    } catch (const json::exception& e) {
        Log::Error(std::string("GameConfig: ") + e.what() + "; keeping the current configuration");
        return std::nullopt;
    }
    return config;
}

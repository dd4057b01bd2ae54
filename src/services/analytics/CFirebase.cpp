/*
 * Builds the same events as Analytics, with the same parameters and behind the same player
 * setting. The two classes share no code, so a change to an event's form in one does not reach the
 * other.
 */
#include "services/analytics/CFirebase.h"

#include "platform/AnalyticsSdk.h"
#include "shell/prefs/PlayerSettings.h"

// The number becomes part of the content type: level 12 is sent as "Level:12".
void CFirebase::LogEvent(int level) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventSelectContent,
        {{AnalyticsSdk::kParamContentType, "Level:" + std::to_string(level)}});
}

// Level 4 is sent as the text "LevelUp:4" under the level parameter.
void CFirebase::LogLevelUp(int levelUp) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventLevelUp,
        {{AnalyticsSdk::kParamLevel, "LevelUp:" + std::to_string(levelUp)}});
}

void CFirebase::LogEvent(const std::string& contentType, const std::string& itemId) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventSelectContent,
        {{AnalyticsSdk::kParamContentType, contentType}, {AnalyticsSdk::kParamItemId, itemId}});
}

// Adds a numeric value to what the two-text overload sends.
void CFirebase::LogEvent(const std::string& contentType, const std::string& itemId, double value) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(AnalyticsSdk::kEventSelectContent,
                                      {{AnalyticsSdk::kParamContentType, contentType},
                                       {AnalyticsSdk::kParamItemId, itemId},
                                       {AnalyticsSdk::kParamValue, value}});
}

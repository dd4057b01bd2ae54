/*
 * Turns a level number or a content choice into one SDK event with its parameters. Each method
 * asks the player's setting before it touches the SDK, and an event refused there is dropped, not
 * kept for later.
 */
#include "services/analytics/Analytics.h"

#include "platform/AnalyticsSdk.h"
#include "shell/prefs/PlayerSettings.h"

// Level 7 goes out as the content type "Level:7", with no item id.
void Analytics::LogEvent(int level) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventSelectContent,
        {{AnalyticsSdk::kParamContentType, "Level:" + std::to_string(level)}});
}

// The level parameter carries text, not a number: 3 is sent as "LevelUp:3".
void Analytics::LogLevelUp(int levelUp) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventLevelUp,
        {{AnalyticsSdk::kParamLevel, "LevelUp:" + std::to_string(levelUp)}});
}

void Analytics::LogEvent(const std::string& contentType, const std::string& itemId) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventSelectContent,
        {{AnalyticsSdk::kParamContentType, contentType}, {AnalyticsSdk::kParamItemId, itemId}});
}

// Here the value stays a number, beside the two texts.
void Analytics::LogEvent(const std::string& contentType, const std::string& itemId, double value) {
    if (!PlayerSettings::Analytics()) return;  // the player said no
    AnalyticsSdk::Instance().LogEvent(AnalyticsSdk::kEventSelectContent,
                                      {{AnalyticsSdk::kParamContentType, contentType},
                                       {AnalyticsSdk::kParamItemId, itemId},
                                       {AnalyticsSdk::kParamValue, value}});
}

/*
 * Turns game events into calls on the shared analytics instance, packing the arguments as named
 * parameters. The LogEvent overloads all send the select-content event and differ only in the
 * parameters they attach.
 */
#include "CFirebase.h"

#include "platform/AnalyticsSdk.h"

// The level travels as text inside the content type: level 5 is sent as "Level:5", without an item
// id.
void CFirebase::LogEvent(int level) {
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventSelectContent,
        {{AnalyticsSdk::kParamContentType, "Level:" + std::to_string(level)}});
}

void CFirebase::LogLevelUp(int levelUp) {
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventLevelUp,
        {{AnalyticsSdk::kParamLevel, "LevelUp:" + std::to_string(levelUp)}});
}

void CFirebase::LogEvent(const std::string& contentType, const std::string& itemId) {
    AnalyticsSdk::Instance().LogEvent(
        AnalyticsSdk::kEventSelectContent,
        {{AnalyticsSdk::kParamContentType, contentType}, {AnalyticsSdk::kParamItemId, itemId}});
}

// Unlike the level numbers above, the value is passed as a number.
void CFirebase::LogEvent(const std::string& contentType, const std::string& itemId, double value) {
    AnalyticsSdk::Instance().LogEvent(AnalyticsSdk::kEventSelectContent,
                                      {{AnalyticsSdk::kParamContentType, contentType},
                                       {AnalyticsSdk::kParamItemId, itemId},
                                       {AnalyticsSdk::kParamValue, value}});
}

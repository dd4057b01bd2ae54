#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Records analytics events as JSON lines in a file of the data folder, for a later uploader;
// nothing is sent from the game itself. With no file set, events are kept in memory only
// (tests read them there).
class AnalyticsSdk {
public:
    using Value = std::variant<std::string, double>;
    using Parameters = std::vector<std::pair<std::string, Value>>;
    struct Event {
        std::string name;
        Parameters parameters;
    };

    // The SDK's predefined names.
    static constexpr const char* kEventSelectContent = "select_content";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParamContentType = "content_type";
    static constexpr const char* kParamItemId = "item_id";
    static constexpr const char* kParamValue = "value";
    static constexpr const char* kParamLevel = "level";

    static AnalyticsSdk& Instance();

    void SetOutputFile(std::filesystem::path file);
    // Never blocks the caller on failure: a write that fails is logged once and dropped.
    void LogEvent(const std::string& name, const Parameters& parameters);
    const std::vector<Event>& Recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.clear(); }

private:
    std::filesystem::path file_;
    std::vector<Event> recorded_;
    bool reportedFailure_ = false;
};

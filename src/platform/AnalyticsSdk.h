#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AnalyticsUploader;
class Http;

// Records analytics events as JSON lines in a file of the data folder, and, when a collecting
// server is named, sends them there in batches. The file rolls over at a size limit, keeping
// one older part, so it never fills the disk. With no file set, events are kept in memory only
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
    static constexpr std::uintmax_t kDefaultLogLimitBytes = 1 << 20;

    static AnalyticsSdk& Instance();
    AnalyticsSdk();
    ~AnalyticsSdk();

    void SetOutputFile(std::filesystem::path file);
    // Past this size the file becomes its ".1" part (replacing the older one) and starts anew.
    void SetLogLimit(std::uintmax_t bytes) { logLimit_ = bytes; }
    // Sends events to `endpoint` through `http` from now on; an empty endpoint stops sending.
    void SendTo(Http& http, const std::string& endpoint);
    void StopSending();
    // Lets a batch that waited for the network go again; called every frame.
    void Pump();
    // Forgets what is still waiting to be sent.
    void DropQueued();
    AnalyticsUploader* Uploader() { return uploader_.get(); }

    // Never blocks the caller on failure: a write that fails is logged once and dropped.
    void LogEvent(const std::string& name, const Parameters& parameters);
    const std::vector<Event>& Recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.clear(); }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::uintmax_t logLimit_ = kDefaultLogLimitBytes;
    std::unique_ptr<AnalyticsUploader> uploader_;
    std::vector<Event> recorded_;
    bool reportedFailure_ = false;
};

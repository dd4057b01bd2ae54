/*
 * Each logged event is recorded in memory, then, if a file or an uploader is set, turned into one
 * JSON line that is appended to the file and queued for sending. The two outputs are independent,
 * so either may be set or absent.
 */
#include "platform/AnalyticsSdk.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsUploader.h"
#include "platform/Log.h"

AnalyticsSdk& AnalyticsSdk::Instance() {
    static AnalyticsSdk sdk;
    return sdk;
}

AnalyticsSdk::AnalyticsSdk() = default;
// Defined here because the header only forward-declares AnalyticsUploader, and unique_ptr needs
// the full type to delete it.
AnalyticsSdk::~AnalyticsSdk() = default;

void AnalyticsSdk::SetOutputFile(std::filesystem::path file) {
    file_ = std::move(file);
    // A new file gets its own single error report.
    reportedFailure_ = false;
}

void AnalyticsSdk::SendTo(Http& http, const std::string& endpoint) {
    if (endpoint.empty()) {
        StopSending();
        return;
    }
    // Replaces any earlier uploader along with its unsent queue. The new one keeps a reference to
    // `http`, which must outlive it.
    uploader_ = std::make_unique<AnalyticsUploader>(http, endpoint);
}

void AnalyticsSdk::StopSending() {
    uploader_.reset();
}

void AnalyticsSdk::Pump() {
    if (uploader_) uploader_->Pump();
}

void AnalyticsSdk::DropQueued() {
    if (uploader_) uploader_->DropQueued();
}

void AnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    recorded_.push_back({name, parameters});
    if (file_.empty() && !uploader_) return;
    nlohmann::json params = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        // Strings stay JSON strings and doubles become numbers; a repeated key keeps its last
        // value.
        std::visit([&params, &key](const auto& v) { params[key] = v; }, parameter.second);
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    std::string line = nlohmann::json{{"event", name}, {"params", params}, {"time_ms", ms}}.dump();
    if (!file_.empty()) Append(line);
    // Moves the line away, so the file must be written first.
    if (uploader_) uploader_->Add(std::move(line));
}

void AnalyticsSdk::Append(const std::string& line) {
    std::error_code error;
    auto size = std::filesystem::file_size(file_, error);
    // The 1 counts the newline: with a limit of 100, a file of 60 bytes and a line of 40 make 101
    // and roll over. A file that doesn't exist yet sets `error` and skips this.
    if (!error && size + line.size() + 1 > logLimit_) {
        std::filesystem::path older = file_;
        older += ".1";
        std::filesystem::rename(file_, older, error);
    }
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("Analytics: cannot write to " + file_.string() + "; events are dropped");
    }
}

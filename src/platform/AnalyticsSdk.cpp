#include "AnalyticsSdk.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Log.h"

AnalyticsSdk& AnalyticsSdk::Instance() {
    static AnalyticsSdk sdk;
    return sdk;
}

void AnalyticsSdk::SetOutputFile(std::filesystem::path file) {
    file_ = std::move(file);
    reportedFailure_ = false;
}

void AnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    recorded_.push_back({name, parameters});
    if (file_.empty()) return;
    nlohmann::json params = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        std::visit([&params, &key](const auto& v) { params[key] = v; }, parameter.second);
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    nlohmann::json line = {{"event", name}, {"params", params}, {"time_ms", ms}};
    std::ofstream out(file_, std::ios::app);
    out << line.dump() << '\n';
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("Analytics: cannot write to " + file_.string() + "; events are dropped");
    }
}

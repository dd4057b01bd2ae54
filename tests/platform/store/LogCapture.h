/*
 * Swaps in a log sink that appends each line to a vector, and puts the previous sink back on
 * destruction.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink points at this object, so it must stay in place while installed.
        previous_ = Log::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink(previous_); }

    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

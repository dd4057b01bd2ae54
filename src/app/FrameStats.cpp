/*
 * Collects frame times and formats them as JSON lines; each summary sorts a copy, so frames can
 * still be added afterwards.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ProcessClock.h"

void FrameStats::Presented(double frameMs) {
    if (frames_++ > 0) laterFrames_.push_back(frameMs);
}

std::string FrameStats::StartupJson() {
    char line[64];
    std::snprintf(line, sizeof line, "{\"startup_ms\":%.1f}",
                  ProcessClock::MillisecondsSinceStart());
    return line;
}

std::string FrameStats::SummaryJson() const {
    std::vector<double> sorted = laterFrames_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double share) {
        if (sorted.empty()) return 0.0;
        // Picks the nearest measured frame, without interpolating. With 101 later frames, 0.99
        // gives index 99, the second slowest; with two, the median is the slower one.
        return sorted[static_cast<size_t>(
            std::lround(share * static_cast<double>(sorted.size() - 1)))];
    };
    char line[160];
    std::snprintf(
        line, sizeof line,
        "{\"frames\":%d,\"frame_median_ms\":%.2f,\"frame_p99_ms\":%.2f,\"frame_worst_ms\":%.2f}",
        frames_, at(0.5), at(0.99), sorted.empty() ? 0.0 : sorted.back());
    return line;
}

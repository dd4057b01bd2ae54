#pragma once
#include <string>
#include <vector>

// What --stats reports about a windowed run: when the first frame was presented, counted from
// the process's start, and how long frames took afterwards (median, 99th percentile, worst).
class FrameStats {
public:
    // A frame was presented after `frameMs` of work (events, steps, drawing, presenting).
    void Presented(double frameMs);
    int Frames() const { return frames_; }

    // {"startup_ms":...}, from the process's start to now.
    static std::string StartupJson();
    // {"frames":...,"frame_median_ms":...,"frame_p99_ms":...,"frame_worst_ms":...}, over the
    // frames after the first (which carries the start-up).
    std::string SummaryJson() const;

private:
    int frames_ = 0;
    std::vector<double> laterFrames_;
};

#pragma once
#include <string>

// Waiting periods that survive restarts: an action's start time is kept under
// action + "_time", in wall-clock seconds.
class ActionTimes {
public:
    static void Start(const std::string& action);
    // 0 when the action has never started.
    static double StartedAt(const std::string& action);
    static double Elapsed(const std::string& action);
    // True once `time` whole seconds have passed since the action's start. Without a start:
    // true if `availableFirstTime`, else the period starts now and the answer is false.
    static bool IsAvailable(const std::string& action, double time, bool availableFirstTime);
};

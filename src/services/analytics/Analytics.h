#pragma once
#include <string>

// The game's only door to analytics: turns game values into the SDK's predefined events.
class Analytics {
public:
    // Sent once per start of a level play.
    static void LogEvent(int level);
    static void LogLevelUp(int levelUp);
    static void LogEvent(const std::string& contentType, const std::string& itemId);
    static void LogEvent(const std::string& contentType, const std::string& itemId, double value);
};

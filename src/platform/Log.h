#pragma once
#include <functional>
#include <string>

// The game's log: plain lines on stderr. Tests may capture them through a sink.
namespace Log {
void Info(const std::string& line);
void Error(const std::string& line);
// Replaces where lines go (nullptr restores stderr). Returns the previous sink.
using Sink = std::function<void(const std::string& line)>;
Sink SetSink(Sink sink);
}  // namespace Log

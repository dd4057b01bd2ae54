/*
 * Info and Error both go through Write, which hands the line to the sink if one is set and
 * otherwise prints it to stderr.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so logging during static initialisation works too.
    static Log::Sink sink;
    return sink;
}
void Write(const std::string& line) {
    if (auto& s = CurrentSink()) {
        s(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}
}  // namespace

namespace Log {
void Info(const std::string& line) {
    Write(line);
}
void Error(const std::string& line) {
    Write(line);
}
Sink SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}
}  // namespace Log

#include "platform/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;
// The fallback start: taken while the program is being loaded, before main.
const Clock::time_point kLoaded = Clock::now();

// Seconds since boot at which this process started, from /proc/self/stat (field 22, after the
// program name, which may itself hold spaces and brackets).
std::optional<double> KernelStartSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // Fields 3 to 21 come first.
    for (int i = 3; i <= 21 && fields >> field;) {
        ++i;
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    long perSecond = sysconf(_SC_CLK_TCK);
    if (perSecond <= 0) return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(perSecond);
}

double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

double ProcessClock::MillisecondsSinceStart() {
    static const std::optional<double> start = KernelStartSeconds();
    if (start) {
        double since = (SecondsSinceBoot() - *start) * 1000.0;
        if (since >= 0) return since;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - kLoaded).count();
}

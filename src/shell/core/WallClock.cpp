/*
 * Returns the test clock's value when one is set, otherwise the system time shifted to local time.
 */
#include "shell/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace {
std::function<double()>& TestClock() {
    static std::function<double()> clock;
    return clock;
}
}  // namespace

double WallClock::Now() {
    if (TestClock()) return TestClock()();
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    // tm_gmtoff counts seconds east of UTC, daylight saving included, so UTC+2 adds 7200.
    return utc + static_cast<double>(local.tm_gmtoff);
}

void WallClock::SetForTesting(std::function<double()> clock) {
    TestClock() = std::move(clock);
}

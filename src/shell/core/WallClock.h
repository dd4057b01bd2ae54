#pragma once
#include <functional>

// Local wall-clock time: the local date and time now minus 1 January 1970 00:00, in seconds.
// It follows the device's clock and time zone, so waits measured with it survive restarts.
class WallClock {
public:
    static double Now();
    // Replaces the clock (nullptr restores the real one).
    static void SetForTesting(std::function<double()> clock);
};

#pragma once

// Time since this process began, so start-up figures include loading the program and its
// libraries. On Linux the start is the kernel's record of it, kept to a clock tick (1/100 s,
// rounded down, so the figure is never less than the truth); where that cannot be read, time
// counts from the moment the program's own code first ran.
namespace ProcessClock {
double MillisecondsSinceStart();
}

/*
 * Turns a distance into a shade by walking a table of falling limits and taking the first one the
 * distance exceeds. The rows must stay ordered from far to near, or an early low limit would hide
 * those after it.
 */
#include "boss/obstacle/HoleShade.h"

#include <array>

namespace {
// Each row: the shade shown when d is above `above` (and not above the row before).
struct Step {
    float above;
    int shade;
};
// The limits themselves belong to the next row: 9.7 gives 1, 9.5 gives 2, 8.2 gives 3, and 8 gives
// 5.
constexpr std::array<Step, 17> kSteps = {{{9.5f, 1},
                                          {9.f, 2},
                                          {8.f, 3},
                                          {7.5f, 5},
                                          {7.f, 6},
                                          {6.5f, 7},
                                          {6.f, 8},
                                          {5.5f, 9},
                                          {5.f, 10},
                                          {4.5f, 11},
                                          {4.f, 12},
                                          {3.5f, 13},
                                          {3.f, 14},
                                          {2.5f, 15},
                                          {2.f, 16},
                                          {1.5f, 17},
                                          {1.f, 18}}};
}  // namespace

int HoleShade::For(float d) {
    if (d >= 10) return 0;
    for (const Step& s : kSteps) {
        if (d > s.above) return s.shade;
    }
    // Reached at 1 and below, negative distances included.
    return 20;
}

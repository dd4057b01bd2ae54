/*
 * Picks the screen sharing the largest area with the wanted window, then sizes and moves the
 * window to lie within it.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

namespace {
long long OverlapArea(const WindowPlacement& a, const WindowPlacement& b) {
    const long long w = std::min<long long>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long h = std::min<long long>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both spans must be positive: two negative ones, from rectangles apart on both axes, would
    // multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

WindowPlacement WindowPlacement::FitOnScreens(WindowPlacement wanted,
                                              std::span<const WindowPlacement> screens) {
    if (screens.empty()) return wanted;
    const WindowPlacement* screen = &screens.front();
    long long best = 0;
    for (const WindowPlacement& s : screens) {
        const long long area = OverlapArea(wanted, s);
        if (area > best) {
            best = area;
            screen = &s;
        }
    }
    WindowPlacement fitted;
    // A screen smaller than the least playable window still gets a window that fits it.
    fitted.width = std::min(std::max(wanted.width, kMinWidth), screen->width);
    fitted.height = std::min(std::max(wanted.height, kMinHeight), screen->height);
    // The size is settled first, so the upper bound cannot fall below the lower one, as std::clamp
    // requires. On a screen at x 1920 that is 1280 wide, an 800 wide window wanted at 3000 moves
    // to 2400.
    fitted.x = std::clamp(wanted.x, screen->x, screen->x + screen->width - fitted.width);
    fitted.y = std::clamp(wanted.y, screen->y, screen->y + screen->height - fitted.height);
    return fitted;
}

#pragma once
#include <span>

// Where a window sits on the desktop and how large it is, in the desktop's coordinates.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlacement&) const = default;

    // Where a remembered window opens now: on the screen that holds most of it (the first
    // screen when none does), no larger than that screen and wholly on it, and no smaller than
    // the game can be played in. Screens come and go between runs, so what was stored is only
    // a wish.
    static WindowPlacement FitOnScreens(WindowPlacement wanted,
                                        std::span<const WindowPlacement> screens);

    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 240;
};

#pragma once

class Ball;

// Ice that objects add to chain balls or wipe off at once. Breaking one layer at a time is
// the ball's own `BreakIce`; only that counts towards fully broken covers.
class IceLayers {
public:
    static constexpr int kMaxLayers = 4;

    // One more layer, up to four; false when the ball already had four and nothing changed.
    // A pusher keeps the count but shows no cover: it has no per-frame step to carry one.
    static bool Add(Ball& ball);
    // All layers go at once, without counting as broken.
    static void Clear(Ball& ball);
};

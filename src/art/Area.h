#pragma once

// A rectangle of a picture in pixels, used to bound the work of a shape.
struct Area {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static constexpr Area Around(float cx, float cy, float rx, float ry) {
        return {cx - rx, cy - ry, cx + rx, cy + ry};
    }
    constexpr Area Grown(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
};

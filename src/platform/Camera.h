#pragma once
#include "platform/Vec3.h"

// An orthographic camera looking at the XY play plane. The screen is `screenWidth` x
// `screenHeight` pixels with y down; the camera shows `orthographicSize` world units above and
// below its centre and as much sideways as the screen's aspect allows.
class Camera {
public:
    Vec3 center{0, 0, 0};
    float orthographicSize = 3.2f;
    int screenWidth = 1136;
    int screenHeight = 640;

    float Aspect() const {
        return static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    }
    float HalfHeight() const { return orthographicSize; }
    float HalfWidth() const { return orthographicSize * Aspect(); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const {
        return static_cast<float>(screenHeight) / (2.f * orthographicSize);
    }

    Vec3 ScreenToWorld(float px, float py) const {
        float ppu = PixelsPerUnit();
        return {center.x + (px - screenWidth * 0.5f) / ppu,
                center.y - (py - screenHeight * 0.5f) / ppu, 0};
    }
    Vec3 WorldToScreen(const Vec3& w) const {
        float ppu = PixelsPerUnit();
        return {screenWidth * 0.5f + (w.x - center.x) * ppu,
                screenHeight * 0.5f - (w.y - center.y) * ppu, 0};
    }
};

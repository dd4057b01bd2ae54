#pragma once
#include <functional>

#include "platform/Component.h"

// Fits the engine's orthographic camera to the screen so that the design area stays visible
// whatever the window's shape; `width` and `height` are the half extents of what is shown.
class ScreenFitCamera : public Component {
public:
    // Design sizes in pixels and orientation (per scene).
    bool landscape = true;
    float minWidth = 1136, minHeight = 640, maxWidth = 1136, maxHeight = 640;

    // Computed.
    int screenWidth = 0, screenHeight = 0;
    float aspect = 0;
    bool matchWidth = false;
    float minAspect = 0, maxAspect = 0;
    float width = 0, height = 0;
    float virtualWidth = 0, virtualHeight = 0;
    float orthographicSize = 0;

    std::function<void()> onScreenSizeChanged;

    void Awake() override;
    void Update() override;
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    // Recomputes for a screen of the given size; public for tests.
    void UpdateCamera(int screenW, int screenH);

private:
    void SetUpPortrait();
    void SetUpLandscape();
};

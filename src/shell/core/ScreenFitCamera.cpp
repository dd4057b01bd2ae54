/*
 * Turns the design sizes and the current screen size into an orthographic half height and writes
 * it to the engine's camera. Awake derives the aspect limits first, since both fitting functions
 * clamp against them; Update recomputes when the camera's screen size differs from the cached one.
 */
#include "shell/core/ScreenFitCamera.h"

#include <algorithm>

#include "platform/Engine.h"

void ScreenFitCamera::Awake() {
    matchWidth = minWidth == maxWidth;
    if (landscape) {
        minAspect = minWidth / std::min(minHeight, maxHeight);
        maxAspect = maxWidth / std::max(minHeight, maxHeight);
    } else {
        minAspect = minHeight / std::max(minWidth, maxWidth);
        maxAspect = maxHeight / std::min(minWidth, maxWidth);
    }
    const Camera& cam = engine().camera();
    UpdateCamera(cam.screenWidth, cam.screenHeight);
}

void ScreenFitCamera::Update() {
    const Camera& cam = engine().camera();
    if (cam.screenWidth != screenWidth || cam.screenHeight != screenHeight) {
        UpdateCamera(cam.screenWidth, cam.screenHeight);
    }
}

void ScreenFitCamera::UpdateCamera(int screenW, int screenH) {
    screenWidth = screenW;
    screenHeight = screenH;
    // A reported size of 0 is raised to 1, so neither division can be by zero.
    float w = static_cast<float>(std::max(1, screenW)),
          h = static_cast<float>(std::max(1, screenH));
    aspect = landscape ? w / h : h / w;
    if (landscape) {
        SetUpLandscape();
        // The size is a half height in units of 100 pixels: 3.2 gives 640.
        virtualHeight = orthographicSize * 200;
        virtualWidth = virtualHeight * aspect;
    } else {
        SetUpPortrait();
        virtualHeight = orthographicSize * 200;
        virtualWidth = virtualHeight / aspect;
    }
    engine().camera().orthographicSize = orthographicSize;
    if (onScreenSizeChanged) onScreenSizeChanged();
}

void ScreenFitCamera::SetUpPortrait() {
    float a = std::clamp(aspect, minAspect, maxAspect);
    if (matchWidth) {
        width = minWidth / 200;
        height = a * width;
    } else {
        height = minHeight / 200;
        width = height / a;
    }
    orthographicSize = aspect >= maxAspect ? aspect * width : height;
}

void ScreenFitCamera::SetUpLandscape() {
    // std::clamp requires minAspect <= maxAspect, so the design sizes must keep that order.
    float a = std::clamp(aspect, minAspect, maxAspect);
    if (matchWidth) {
        width = minWidth / 200;
        height = width / a;
    } else {
        height = minHeight / 200;
        width = a * height;
    }
    // A screen narrower than minAspect grows the height to keep the width: with the default sizes
    // and aspect 1.5, 5.68 / 1.5 gives about 3.79 instead of 3.2.
    orthographicSize = aspect >= minAspect ? height : width / aspect;
}

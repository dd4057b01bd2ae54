#include "scenes/shell/MenuBackdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void MenuBackdrop::Draw(DrawList& out) const {
    const Camera& cam = engine().camera();
    float w = cam.HalfWidth() * 2 + 0.1f, h = cam.HalfHeight() * 2 + 0.1f;
    // Cover, keeping the picture's 16:9 shape.
    float scale = std::max(w / 11.36f, h / 6.4f) * object().localScale.y;
    // Still from frame to frame: painted once as the backdrop and then copied.
    DrawList& back = out.Backdrop();
    const Vec3 size{11.36f * scale, 6.4f * scale};
    back.Sprite(picture, cam.center, size, 0, {255, 255, 255}, UiLayers::kBackground);
    if (nextAlpha > 0 && next) {
        auto alpha = static_cast<uint8_t>(std::lround(std::min(nextAlpha, 1.f) * 255));
        back.Sprite(next, cam.center, size, 0, {255, 255, 255, alpha}, UiLayers::kBackground);
    }
    // A few translucent bands make a cheap vertical gradient.
    constexpr int kBands = 6;
    for (int i = 0; i < kBands; ++i) {
        float t = static_cast<float>(i) / kBands;
        float bandH = h * 0.5f / kBands;
        Vec3 at{cam.center.x, cam.center.y - h * 0.5f + bandH * (i + 0.5f), 0};
        auto alpha = static_cast<uint8_t>(shade.a * (1 - t));
        back.Rect(at, {w, bandH + 0.01f}, shade.WithAlpha(alpha), UiLayers::kBackground);
    }
}

#include "chain/special/Burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/prefs/CachedSetting.h"
#include "shell/ui/UiLayers.h"

namespace {

// Warm-to-cool run of the ball colours, for colour bursts.
constexpr std::array<Color, 6> kRainbow = {Color(235, 64, 64),  Color(250, 170, 40),
                                           Color(245, 225, 60), Color(70, 200, 90),
                                           Color(60, 140, 240), Color(170, 90, 230)};

float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr float kReducedCore = 0.22f;
}  // namespace

void Burst::Update() {
    age_ += Engine::kDeltaTime;
    if (age_ >= style.duration && !object().IsDestroyed()) scene().Destroy(object());
}

void Burst::Draw(DrawList& out) const {
    const float t = std::clamp(age_ / std::max(style.duration, 1e-3f), 0.0f, 1.0f);
    const float spread = EaseOut(t);
    const float fade = 1 - t;
    const Vec3 at = object().Position();
    const int layer = UiLayers::kFieldEffects;

    // A bright core that is gone in the first third; a soft glow for players who asked for
    // less flashing.
    static const CachedSetting reduced(PlayerSettings::ReducedFlashing);
    if (t < 0.35f) {
        float k = 1 - t / 0.35f;
        const float core = reduced.Get() ? kReducedCore : 0.8f;
        out.Circle(at, style.reach * (0.25f + 0.35f * spread), style.flash.WithAlphaF(core * k),
                   layer);
    }
    if (style.picture) {
        float size = style.pictureSize * (1 + 0.25f * spread);
        out.Sprite(style.picture, at, {size, size}, 0, Color{}.WithAlphaF(fade), layer);
    }
    float ring = style.reach * spread;
    if (ring > 0.01f) {
        out.RectOutline(at, {2 * ring, 2 * ring}, style.color.WithAlphaF(0.7f * fade),
                        0.05f * fade + 0.01f, layer, ring);
    }
    // Each burst turns its spark pattern by a different angle, so bursts side by side differ.
    const float turn = static_cast<float>(object().Id() % 97) * 0.618f;
    const TextureId spark = TextureId::Named("particle");
    for (int i = 0; i < style.sparks; ++i) {
        float angle = turn + 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                 static_cast<float>(std::max(style.sparks, 1));
        // Alternate sparks fly a little shorter, which reads as depth.
        float reach = style.reach * (i % 2 ? 0.75f : 1.0f) * spread;
        Vec3 p = at + Vec3{std::cos(angle), std::sin(angle), 0} * reach;
        Color c = style.rainbow ? kRainbow[static_cast<size_t>(i) % kRainbow.size()] : style.color;
        float size = style.sparkSize * (0.4f + 0.6f * fade);
        out.Sprite(spark, p, {size, size}, 0, c.WithAlphaF(fade), layer);
    }
}

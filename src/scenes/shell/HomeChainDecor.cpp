#include "scenes/shell/HomeChainDecor.h"

#include <cmath>
#include <string>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "shell/ui/UiLayers.h"

namespace {
// A fixed, pleasant run of colours: groups of two and three, as a level's chains look.
constexpr int kPattern[] = {0, 0, 3, 3, 3, 1, 2, 2, 5, 5, 5, 4, 4, 0, 1,
                            1, 1, 3, 2, 2, 2, 4, 5, 5, 0, 0, 0, 3, 1, 4};

float WaveY(float x, float baseline) {
    return baseline + 0.22f * std::sin(x * 0.75f);
}
}  // namespace

void HomeChainDecor::Draw(DrawList& out) const {
    const Camera& cam = engine().camera();
    float left = cam.center.x - cam.HalfWidth() - 1.f;
    float span = kBalls * kSpacing + cam.HalfWidth() * 2 + 2.f;
    // The track first, then shadows, then balls.
    for (float x = left; x < left + cam.HalfWidth() * 2 + 2.f; x += 0.18f) {
        out.Circle({x, WaveY(x, baseline) - 0.02f, 0}, 0.035f, Color(140, 220, 225, 70),
                   UiLayers::kField);
    }
    for (int i = 0; i < kBalls; ++i) {
        float x = std::fmod(travelled_ + i * kSpacing, span) + left;
        Vec3 p{x, WaveY(x, baseline), 0};
        std::string name = "ball_" + std::to_string(kPattern[i % std::size(kPattern)]);
        out.Sprite(TextureId::Named("shadow"), p + Vec3(0.05f, -0.07f, 0), {0.6f, 0.6f}, 0,
                   {255, 255, 255, 150}, UiLayers::kField);
        // The symbol turns with the rolling, as on the field.
        float turn = -x / 0.26f * 57.2958f;
        out.Sprite(TextureId::Named(name), p, {0.52f, 0.52f}, turn, {255, 255, 255},
                   UiLayers::kField + 1);
    }
}

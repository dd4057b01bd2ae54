#include "art/IconArt.h"

#include <cmath>

#include "art/BallArt.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kBalls = 5;
// Symbols vanish below this size; the colours alone carry a tiny icon.
constexpr int kSymbolMinSize = 32;
}  // namespace

Image IconArt::Paint(int size) {
    const float s = static_cast<float>(size);
    Canvas c(size, size);
    const float mid = s / 2;
    Area all = Area::Around(mid, mid, mid, mid);
    const float margin = s * 0.04f;
    c.Fill(
        all,
        [&](float x, float y) {
            return Sdf::Box(x, y, mid, mid, mid - margin, mid - margin, s * 0.2f);
        },
        [&](float, float y) {
            return Rgba::Mix(Palette::kFieldTop, Palette::kFieldBottom, y / s);
        });
    // The hole the chain rolls towards, at the heart of the curl.
    c.Glow(mid, mid, s * 0.2f, Palette::kTeal.WithAlpha(0.6f));
    c.Circle(mid, mid, s * 0.09f, Palette::kInk);
    // Balls along a curl that tightens towards the hole, the biggest in front.
    for (int i = kBalls - 1; i >= 0; --i) {
        float t = static_cast<float>(i) / (kBalls - 1);
        float angle = kPi * (0.85f + 1.25f * t);
        float reach = s * (0.29f - 0.09f * t);
        float r = s * (0.14f - 0.045f * t);
        float x = mid + std::cos(angle) * reach;
        float y = mid - std::sin(angle) * reach;
        const Rgba base = Palette::kBall[i % 6];
        c.Sphere(x, y, r, base);
        if (size >= kSymbolMinSize) {
            float symbol = r * 0.42f;
            c.Fill(
                Area::Around(x, y, symbol * 1.3f, symbol * 1.3f),
                [&](float px, float py) {
                    return BallArt::SymbolDistance(i % 6, px, py, x, y, symbol);
                },
                Rgba(1, 1, 1, 0.94f));
        }
        c.Highlight(x, y, r, 0.9f);
    }
    return c.ToImage();
}

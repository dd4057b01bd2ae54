/*
 * Paints four ice covers of rising thickness and one burst of cracks, and hands each to the sink
 * as a named image. A cover is built from the back forwards: tinted body, facet lines, rim, glare
 * and frost specks. One distance function serves the first three, so they follow the same edge.
 * Scattered details take their positions from fixed hashes, so each run paints the same picture.
 */
#include "art/IceArt.h"

#include <cmath>
#include <string>

#include "art/BallArt.h"
#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
constexpr float kCenter = BallArt::kSize * 0.5f;
constexpr float kPi = 3.14159265f;

// Thickness 1..4: more opaque, a wider bright rim, more facets and frost.
void IceCover(Canvas& c, int thickness) {
    const float t = (thickness - 1) / 3.f;
    const float radius = 51.f;
    // Thicker ice grows angular: a many-sided crystal rather than a smooth shell.
    const int sides = 14 - thickness * 2;
    const Outline crystal =
        Outline::Regular(kCenter, kCenter, radius / std::cos(kPi / sides), sides, 9.f * thickness);
    auto shape = [&](float x, float y) {
        float round = Sdf::Circle(x, y, kCenter, kCenter, radius);
        return thickness <= 1 ? round : std::max(round, crystal.Distance(x, y));
    };
    // Opacity before frost: 0.26, 0.40, 0.54 and 0.68 for thickness 1 to 4. At 4 the noise moves
    // it by at most 0.16 either way.
    const float body = 0.26f + 0.14f * (thickness - 1);
    c.Fill(Area::Around(kCenter, kCenter, radius, radius), shape, [&](float x, float y) {
        float u = (x - kCenter) / radius, v = (y - kCenter) / radius;
        float frost = Noise::Fractal(x / 9.f, y / 9.f, 3, 21) - 0.5f;
        float lift = std::clamp(0.5f - 0.5f * (u + v), 0.f, 1.f);
        return Rgba::Mix(Palette::kIce, Palette::kWhite, lift * 0.5f)
            .WithAlpha(std::clamp(body + frost * (0.12f + 0.2f * t), 0.f, 1.f));
    });
    // Facets: chords across the cover, bright on one side.
    for (int i = 0; i < thickness * 2; ++i) {
        float a = (i * 67.f + thickness * 23.f) * kPi / 180.f;
        float off = ((i % 3) - 1) * 14.f;
        float nx = std::cos(a), ny = std::sin(a);
        c.Fill(
            Area::Around(kCenter, kCenter, radius, radius),
            [=](float x, float y) {
                // A band 1.8 pixels wide along the chord. Points well off it return early, which
                // skips the dearer shape test; the rest are held 3 pixels inside the cover's edge.
                float d = std::fabs((x - kCenter) * nx + (y - kCenter) * ny - off) - 0.9f;
                return d > 1.f ? d : std::max(d, shape(x, y) + 3.f);
            },
            Rgba(1, 1, 1, 0.35f + 0.1f * t));
    }
    c.Fill(
        Area::Around(kCenter, kCenter, radius, radius),
        [&](float x, float y) {
            float d = shape(x, y);
            // Keeps just the strip from the edge inwards, 3.5 pixels deep at thickness 1 and 8 at
            // 4.
            return std::max(d, -d - (2.f + 1.5f * thickness));
        },
        Rgba(1, 1, 1, 0.55f + 0.1f * t));
    // Glare streaks on the upper left.
    c.Capsule(kCenter - 28, kCenter - 8, kCenter - 8, kCenter - 30, 3.5f, Rgba(1, 1, 1, 0.65f));
    c.Capsule(kCenter - 24, kCenter + 4, kCenter - 18, kCenter - 2, 2.5f, Rgba(1, 1, 1, 0.5f));
    for (int i = 0; i < thickness * 3; ++i) {
        // Separate seeds keep angle and distance unrelated. The distance ends at 42, so specks
        // stay inside the 51 pixel radius.
        float a = Noise::Hash(i, thickness, 5) * 2 * kPi;
        float d = 12.f + Noise::Hash(i, thickness, 6) * 30.f;
        c.Circle(kCenter + std::cos(a) * d, kCenter + std::sin(a) * d,
                 1.2f + Noise::Hash(i, 2, 7) * 1.5f, Rgba(1, 1, 1, 0.7f));
    }
}

void Crack(Canvas& c) {
    // Jagged lines running out from a point of impact, each with a short side branch.
    const float ox = kCenter + 4, oy = kCenter - 3;
    for (int i = 0; i < 6; ++i) {
        // Arms stand 60 degrees apart and turn by up to 30 more, which leaves neighbours at least
        // 30 degrees between them.
        float a = (i * 60.f + Noise::Hash(i, 0, 3) * 30.f) * kPi / 180.f;
        Outline line;
        line.Add(ox, oy);
        float x = ox, y = oy;
        for (int k = 1; k <= 4; ++k) {
            float step = 10.f + Noise::Hash(i, k, 4) * 4.f;
            float wobble = (Noise::Hash(i, k, 8) - 0.5f) * 0.9f;
            // The wobble is added to the arm's own angle, not to the last step's, so bends do not
            // build up and the arm keeps its heading.
            x += std::cos(a + wobble) * step;
            y += std::sin(a + wobble) * step;
            line.Add(x, y);
        }
        c.StrokePath(line, 4.f, Rgba::Hex(0x2C6E8F, 0.55f));
        c.StrokePath(line, 2.f, Rgba(1, 1, 1, 0.95f));
        const auto& p = line.points();
        // p[0] is the point of impact, so the branch leaves from the second bend and needs at
        // least two steps in the loop above.
        Outline branch(
            {p[2], {p[2].x + std::cos(a + 0.9f) * 11.f, p[2].y + std::sin(a + 0.9f) * 11.f}},
            false);
        c.StrokePath(branch, 1.6f, Rgba(1, 1, 1, 0.85f));
    }
    c.Circle(ox, oy, 4, Rgba(1, 1, 1, 0.9f));
}
}  // namespace

void IceArt::Draw(const ArtSink& sink) {
    for (int i = 1; i <= 4; ++i) {
        Canvas c(BallArt::kSize, BallArt::kSize);
        IceCover(c, i);
        sink("ice_" + std::to_string(i), c.ToImage());
    }
    Canvas crack(BallArt::kSize, BallArt::kSize);
    Crack(crack);
    sink("ice_crack", crack.ToImage());
}

#include "art/FieldArt.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
constexpr float kPi = 3.14159265f;

// 0.9 world units at two pixels per design pixel.
void Hole(Canvas& c) {
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f, r = cx - 3.f;
    c.Soft(
        Area::Around(cx, cy + 4, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, cx, cy + 5, r - 4); },
        Palette::kInk.WithAlpha(0.6f), 6.f);
    // Stone rim lit from the upper left.
    c.Fill(
        Area::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            float t = std::clamp(((x - cx) + (y - cy)) / (2.f * r) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(Rgba::Hex(0x5C8A96), Rgba::Hex(0x1C3540), t);
        });
    c.Ring(cx, cy, r * 0.9f, 3.f, Palette::kGold.WithAlpha(0.75f));
    // The vortex: spiral arms that darken into the middle.
    const float inner = r * 0.82f;
    c.Fill(
        Area::Around(cx, cy, inner, inner),
        [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, inner); },
        [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float d = Sdf::Length(dx, dy) / inner;
            float a = std::atan2(dy, dx);
            float arms = 0.5f + 0.5f * std::sin(a * 5.f + std::log(d + 0.02f) * 7.f);
            float depth = Sdf::Smoothstep(0.05f, 1.f, d);
            Rgba deep = Rgba::Hex(0x02070C);
            Rgba swirl = Rgba::Mix(Rgba::Hex(0x0C3442), Rgba::Hex(0x1E7F88), arms * depth);
            return Rgba::Mix(deep, swirl, depth * (0.55f + 0.45f * arms));
        });
    // Inner shadow where the rim overhangs the drop.
    c.Fill(
        Area::Around(cx, cy, inner, inner),
        [=](float x, float y) {
            return std::max(Sdf::Circle(x, y, cx, cy, inner),
                            -Sdf::Circle(x, y, cx + 3, cy + 5, inner - 6));
        },
        Palette::kInk.WithAlpha(0.55f));
    c.Glow(cx, cy, inner * 0.35f, Rgba(0, 0, 0, 0.8f));
}

// Seen from above, pointing up (+y) when not turned. 1.2 world units.
void LauncherPicture(Canvas& c) {
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f + 12.f;
    const float body = 76.f, cup = 56.f;
    c.Soft(
        Area::Around(cx + 4, cy + 10, body + 40, body + 40),
        [=](float x, float y) { return Sdf::Circle(x, y, cx + 4, cy + 12, body + 4); },
        Palette::kInk.WithAlpha(0.5f), 10.f);
    // Two swept-back fins behind the body.
    for (float side : {-1.f, 1.f}) {
        Outline fin({{cx + side * 40, cy - 8},
                     {cx + side * 98, cy + 34},
                     {cx + side * 90, cy + 66},
                     {cx + side * 28, cy + 54}},
                    true);
        c.FillPath(fin, Palette::kGoldDark.Darker(0.2f), 9.f);
        c.Fill(
            fin.Bounds(8), [&](float x, float y) { return fin.Distance(x, y) - 5.f; },
            [=](float x, float y) {
                float t = std::clamp(((x - cx) * side + (y - cy)) / 150.f, 0.f, 1.f);
                return Rgba::Mix(Palette::kTeal, Palette::kTealDark.Darker(0.3f), t);
            });
    }
    // The barrel, shaded like a cylinder, with gold bands.
    const float bw = 30.f, top = 6.f;
    auto cylinder = [=](const Rgba& light, const Rgba& dark) {
        return [=](float x, float) {
            float u = (x - cx) / bw;
            float lit = std::clamp(1.f - std::fabs(u + 0.35f) * 1.1f, 0.f, 1.f);
            return Rgba::Mix(dark, light, lit);
        };
    };
    c.Fill(
        Area{cx - bw, top, cx + bw, cy},
        [=](float x, float y) {
            return Sdf::Box(x, y, cx, (top + cy) * 0.5f, bw, (cy - top) * 0.5f, 10.f);
        },
        cylinder(Palette::kAqua, Palette::kTealDark.Darker(0.45f)));
    for (float band : {top + 9.f, top + 40.f}) {
        float h = band < top + 20.f ? 9.f : 5.f;
        c.Fill(
            Area{cx - bw - 5, band - h - 1, cx + bw + 5, band + h + 1},
            [=](float x, float y) { return Sdf::Box(x, y, cx, band, bw + 3, h, 4); },
            cylinder(Rgba::Hex(0xFFE7A0), Palette::kGoldDark.Darker(0.2f)));
    }
    c.Fill(
        Area{cx - 20, top, cx + 20, top + 10},
        [=](float x, float y) { return Sdf::Box(x, y, cx, top + 4, 18, 3.5f, 3.5f); },
        Palette::kInk.WithAlpha(0.8f));
    // Body: a teal dome with a gold rim and rivets.
    c.Sphere(cx, cy, body, Palette::kTeal, 0.6f);
    c.Ring(cx, cy, body - 4, 7, Palette::kGold);
    c.Ring(cx, cy, body - 4, 2, Palette::kGoldDark.WithAlpha(0.7f));
    for (int i = 0; i < 10; ++i) {
        float a = (i + 0.5f) * kPi / 5.f;
        float rx = cx + std::cos(a) * (body - 12), ry = cy + std::sin(a) * (body - 12);
        c.Circle(rx + 0.8f, ry + 1.2f, 3.2f, Palette::kInk.WithAlpha(0.4f));
        c.Circle(rx, ry, 2.8f, Palette::kAqua);
    }
    // The cup the ball sits in.
    c.Fill(
        Area::Around(cx, cy, cup, cup),
        [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, cup); },
        [=](float x, float y) {
            float t = std::clamp(((y - cy) + (x - cx) * 0.3f) / (2 * cup) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(Rgba::Hex(0x06141C), Rgba::Hex(0x1A5562), t);
        });
    c.Ring(cx, cy, cup, 3, Palette::kAqua.WithAlpha(0.6f));
    c.Highlight(cx, cy, body, 0.3f);
}

void TrackDot(Canvas& c) {
    const float m = c.width() * 0.5f;
    c.Glow(m, m, m, Palette::kAqua.WithAlpha(0.45f));
    c.Circle(m, m, m * 0.45f, Rgba::Hex(0xE8FBFF, 0.95f));
}

void Particle(Canvas& c) {
    const float m = c.width() * 0.5f;
    c.Glow(m, m, m, Rgba(1, 1, 1, 0.9f));
    c.Glow(m, m, m * 0.45f, Rgba(1, 1, 1, 1));
}

void Shadow(Canvas& c) {
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    const float rx = cx - 4, ry = cy - 4;
    c.Fill(
        Area::Around(cx, cy, rx, ry),
        [=](float x, float y) { return Sdf::Ellipse(x, y, cx, cy, rx, ry); },
        [=](float x, float y) {
            float d = Sdf::Length((x - cx) / rx, (y - cy) / ry);
            float t = 1.f - Sdf::Smoothstep(0.2f, 1.f, d);
            return Palette::kInk.WithAlpha(0.55f * t);
        });
}
}  // namespace

void FieldArt::Draw(const ArtSink& sink) {
    auto make = [&](const char* name, int w, int h, void (*paint)(Canvas&)) {
        PaintInto(sink, name, w, h, paint);
    };
    make("hole", 180, 180, Hole);
    make("launcher", 240, 240, LauncherPicture);
    make("track_dot", 32, 32, TrackDot);
    make("particle", 64, 64, Particle);
    make("shadow", 128, 96, Shadow);
}

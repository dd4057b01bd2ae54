/*
 * Paints the play field's sprites and hands them to an ArtSink. Draw is the entry: it passes a
 * name, a pixel size and a painter to PaintInto, and the painter works on the Canvas it receives.
 * The painters here keep no state and take their main radii from the canvas size. Layers go down
 * back to front, so the order of calls inside a painter is the stacking order.
 */
#include "art/FieldArt.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/LauncherSkinArt.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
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
            // Five arms: the jump of 2 pi in atan2 becomes 10 pi here, so no seam shows on the
            // left. The logarithm winds the arms tighter towards the middle, and the added 0.02
            // keeps it finite at d = 0.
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
            // The max with a negated distance subtracts the second circle from the first. That
            // circle is shifted 5.8 pixels to the lower right and is 6 smaller, so the crescent
            // left over is about 11.8 wide at the upper left and almost nothing opposite.
            return std::max(Sdf::Circle(x, y, cx, cy, inner),
                            -Sdf::Circle(x, y, cx + 3, cy + 5, inner - 6));
        },
        Palette::kInk.WithAlpha(0.55f));
    c.Glow(cx, cy, inner * 0.35f, Rgba(0, 0, 0, 0.8f));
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
            // Dividing by each radius makes d equal 1 all along the ellipse, so the ink fades out
            // evenly although the sprite is wider than tall.
            float d = Sdf::Length((x - cx) / rx, (y - cy) / ry);
            float t = 1.f - Sdf::Smoothstep(0.2f, 1.f, d);
            return Palette::kInk.WithAlpha(0.55f * t);
        });
}
}  // namespace

void FieldArt::Draw(const ArtSink& sink) {
    // The painter is a plain function pointer, so a lambda that captures anything cannot be
    // passed.
    auto make = [&](const char* name, int w, int h, void (*paint)(Canvas&)) {
        PaintInto(sink, name, w, h, paint);
    };
    make("hole", 180, 180, Hole);
    make("launcher", LauncherSkinArt::kSize, LauncherSkinArt::kSize, LauncherSkinArt::PaintWhole);
    make("track_dot", 32, 32, TrackDot);
    make("particle", 64, 64, Particle);
    make("shadow", 128, 96, Shadow);
}

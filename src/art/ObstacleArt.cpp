/*
 * Paints the obstacles, the puff of smoke and the hole's shades, each on its own 128 pixel square
 * that goes to the sink under the job's prefix. The painters keep no state and use fixed pixel
 * positions around the middle. Crate, barrel and slab are layered from a drop shadow through the
 * body to the details, the body being a distance function for the outline plus a colour function
 * for the light. The shades differ by one number, 0 to 20, that drives both darkness and glow.
 */
#include "art/ObstacleArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Noise.h"
#include "art/Outline.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// Must match the 128 that Draw passes as canvas size; the painters centre on kMid and do not ask
// the canvas for its size.
constexpr float kSize = 128.f;
constexpr float kMid = kSize * 0.5f;

// A block of weathered stone bound with iron straps: heavy enough that a shot breaks on it.
void Crate(Canvas& c) {
    const float h = 54.f;
    c.Soft(
        Area::Around(kMid + 4, kMid + 6, h, h),
        [=](float x, float y) { return Sdf::Box(x, y, kMid + 4, kMid + 6, h, h, 10); },
        Palette::kInk.WithAlpha(0.5f), 6);
    c.Fill(
        Area::Around(kMid, kMid, h, h),
        [=](float x, float y) { return Sdf::Box(x, y, kMid, kMid, h, h, 10); },
        [=](float x, float y) {
            float n = Noise::Fractal(x * 0.06f, y * 0.06f, 3, 17);
            // 1 at the top left corner, 0.5 in the middle, 0 at the bottom right. The weights 0.35
            // and 0.65 below add up to 1, so the mix stays in range.
            float lit = std::clamp(((kMid - x) + (kMid - y)) / (4 * h) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(Palette::kStone.Darker(0.45f), Palette::kStone.Lighter(0.15f),
                             0.35f * n + 0.65f * lit);
        });
    // Iron straps across, with rivets.
    for (float sy : {-0.55f, 0.55f}) {
        const float y0 = kMid + sy * h;
        c.Fill(
            Area::Around(kMid, y0, h, 7),
            [=](float x, float y) { return Sdf::Box(x, y, kMid, y0, h - 1, 6, 2); },
            [=](float, float y) {
                return Rgba::Mix(Palette::kSteel, Palette::kSteel.Darker(0.55f),
                                 (y - y0 + 6) / 12.f);
            });
        for (float sx : {-0.8f, 0.f, 0.8f}) {
            c.Circle(kMid + sx * h, y0, 2.6f, Palette::kSteel.Lighter(0.4f));
        }
    }
    // A crack, so it reads as breakable.
    Outline crack({{kMid - 20, kMid - 14}, {kMid - 6, kMid - 2}, {kMid - 12, kMid + 12}}, false);
    c.StrokePath(crack, 2.f, Palette::kInk.WithAlpha(0.6f));
    c.Fill(
        Area::Around(kMid, kMid, h, h),
        [=](float x, float y) {
            // Cuts a smaller box, shifted 3 pixels up and left, out of the full one. What is left
            // is a frame 2 pixels wide at the top and left and 8 at the bottom and right.
            return std::max(Sdf::Box(x, y, kMid, kMid, h, h, 10),
                            -Sdf::Box(x, y, kMid - 3, kMid - 3, h - 5, h - 5, 9));
        },
        Palette::kWhite.WithAlpha(0.18f));
}

// A red powder barrel lying on its side with a fuse that burns: break it and it blows.
void Barrel(Canvas& c) {
    const float hw = 50.f, hh = 40.f, cy = kMid + 6;
    c.Soft(
        Area::Around(kMid + 3, cy + 8, hw, hh),
        [=](float x, float y) { return Sdf::Box(x, y, kMid + 3, cy + 8, hw, hh, 18); },
        Palette::kInk.WithAlpha(0.5f), 6);
    c.Fill(
        Area::Around(kMid, cy, hw, hh),
        [=](float x, float y) { return Sdf::Box(x, y, kMid, cy, hw, hh, 18); },
        [=](float, float y) {
            float t = (y - cy) / hh;  // -1 top .. 1 bottom
            // Falls off slowly near the middle and fast at the edges, as on a round body: 1 at the
            // centre line, 0.75 halfway, 0 at top and bottom.
            float bulge = 1.f - t * t;
            return Rgba::Mix(Palette::kRuby.Darker(0.55f), Palette::kRuby.Lighter(0.1f), bulge);
        });
    for (float sx : {-0.62f, 0.62f}) {
        const float x0 = kMid + sx * hw;
        c.Fill(
            Area::Around(x0, cy, 6, hh),
            [=](float x, float y) { return Sdf::Box(x, y, x0, cy, 5, hh - 1, 2); },
            [=](float, float y) {
                float t = (y - cy) / hh;
                return Rgba::Mix(Palette::kGoldDark.Darker(0.4f), Palette::kGold, 1.f - t * t);
            });
    }
    // A warning mark on the belly.
    Outline mark({{kMid, cy - 20}, {kMid + 18, cy + 14}, {kMid - 18, cy + 14}}, true);
    c.FillPath(mark, Palette::kGold);
    c.Capsule(kMid, cy - 8, kMid, cy + 3, 2.6f, Palette::kInk);
    c.Circle(kMid, cy + 9, 2.6f, Palette::kInk);
    // The fuse and its spark.
    Outline fuse({{kMid + 30, cy - hh + 2}, {kMid + 38, cy - hh - 12}, {kMid + 48, cy - hh - 14}},
                 false);
    c.StrokePath(fuse, 4.f, Rgba::Hex(0xB08850));
    c.Glow(kMid + 49, cy - hh - 14, 14, Palette::kOrange.WithAlpha(0.8f));
    Glyphs::Sparkle(c, kMid + 49, cy - hh - 14, 10, Palette::kGold);
}

// A tall slab of dark basalt with a glowing seam: it rises up the field.
void Slab(Canvas& c) {
    const float hw = 44.f, hh = 58.f;
    c.Soft(
        Area::Around(kMid + 4, kMid + 5, hw, hh),
        [=](float x, float y) { return Sdf::Box(x, y, kMid + 4, kMid + 5, hw, hh, 6); },
        Palette::kInk.WithAlpha(0.5f), 6);
    c.Fill(
        Area::Around(kMid, kMid, hw, hh),
        [=](float x, float y) { return Sdf::Box(x, y, kMid, kMid, hw, hh, 6); },
        [=](float x, float y) {
            // Stepping faster in x than in y stretches the noise along the slab's height, which
            // gives an upright grain.
            float n = Noise::Fractal(x * 0.08f, y * 0.05f, 3, 41);
            float lit = std::clamp((kMid - x) / (2 * hw) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(Rgba::Hex(0x1E2630), Rgba::Hex(0x55616E), 0.4f * n + 0.6f * lit);
        });
    Outline seam({{kMid - 8, kMid - hh + 6},
                  {kMid + 4, kMid - 10},
                  {kMid - 6, kMid + 14},
                  {kMid + 6, kMid + hh - 6}},
                 false);
    c.StrokePath(seam, 5.f, Palette::kOrange.WithAlpha(0.35f));
    c.StrokePath(seam, 2.f, Palette::kGold);
    c.Glow(kMid + 4, kMid - 10, 12, Palette::kOrange.WithAlpha(0.45f));
}

// A humming energy wall between two posts.
void Wall(Canvas& c) {
    const float hw = 60.f, hh = 40.f;
    c.Fill(
        Area::Around(kMid, kMid, hw - 8, hh),
        [=](float x, float y) { return Sdf::Box(x, y, kMid, kMid, hw - 10, hh - 4, 8); },
        [=](float x, float y) {
            // Stripes repeat about every 14 pixels down the wall, 2 pi / 0.45, and the inner sine
            // bends them up or down by up to 4.4 pixels, 2 / 0.45.
            float bands = 0.5f + 0.5f * std::sin((y - kMid) * 0.45f + std::sin(x * 0.1f) * 2.f);
            // 0 in the middle and 1 at the panel's sides, so the stripes reach 40 percent strength
            // at the centre and full strength by the posts.
            float edge = std::abs(x - kMid) / (hw - 10);
            return Rgba::Mix(Palette::kTeal.WithAlpha(0.45f), Palette::kAqua.WithAlpha(0.85f),
                             bands * (0.4f + 0.6f * edge));
        });
    c.Glow(kMid, kMid, hh, Palette::kAqua.WithAlpha(0.25f));
    for (float sx : {-1.f, 1.f}) {
        // Centres at 10 and 118 put the posts' inner faces at 16 and 112, over the panel's ends at
        // 14 and 114, so no gap shows.
        const float x0 = kMid + sx * (hw - 6);
        c.Fill(
            Area::Around(x0, kMid, 7, hh + 4),
            [=](float x, float y) { return Sdf::Box(x, y, x0, kMid, 6, hh + 3, 3); },
            [=](float x, float) {
                return Rgba::Mix(Palette::kSteel.Lighter(0.3f), Palette::kSteel.Darker(0.5f),
                                 (x - x0 + 6) / 12.f);
            });
        c.Circle(x0, kMid - hh, 5, Palette::kAqua);
        c.Glow(x0, kMid - hh, 10, Palette::kAqua.WithAlpha(0.6f));
    }
}

// Over the hole: the rim darkens and a red glow grows from the middle, step by step.
void HoleShade(Canvas& c, int shade) {
    // Even the calm shade darkens the rim a little, so the hole reads as watched.
    const float k = 0.25f + 0.75f * static_cast<float>(shade) / 20.f;
    const float r = kMid - 4;
    c.Fill(
        Area::Around(kMid, kMid, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, kMid, kMid, r); },
        [=](float x, float y) {
            float d = Sdf::Length(x - kMid, y - kMid) / r;
            float rim = Sdf::Smoothstep(0.6f, 1.f, d);
            // The glow spreads as the shade rises: it dies out at 0.64 of the radius for shade 0,
            // where k is 0.25, and at 0.9 for shade 20, where k is 1.
            float core = 1.f - Sdf::Smoothstep(0.f, 0.55f + 0.35f * k, d);
            Rgba dark = Palette::kInk.WithAlpha(0.75f * k * rim);
            Rgba glow = Rgba::Hex(0xFF3A22).WithAlpha(0.85f * k * core);
            // The stronger layer wins instead of both being blended. At shade 20 the centre is red
            // at alpha 0.85 and the outer edge dark at 0.75.
            return glow.a > dark.a ? glow : dark;
        });
    if (shade >= 14) {
        // Near the end the rim itself glows hot.
        c.Ring(kMid, kMid, r * 0.9f, 3.f, Rgba::Hex(0xFF6A2A).WithAlpha(0.3f + 0.5f * k));
    }
}

// A soft grey puff, lighter on top.
void Smoke(Canvas& c) {
    const struct {
        float x, y, r;
    } puffs[] = {{-14, 10, 26}, {12, 8, 24}, {0, -8, 30}, {-4, -26, 20}, {14, -20, 16}};
    // The three upper puffs come later in the list and cover parts of the two lower, darker ones.
    // The tint below runs from 0.33 at y = 10 to 0.93 at y = -26.
    for (const auto& p : puffs) {
        const float cx = kMid + p.x, cy = kMid + p.y;
        c.Soft(
            Area::Around(cx, cy, p.r, p.r),
            [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, p.r * 0.75f); },
            Rgba::Mix(Rgba::Hex(0x3E454D), Rgba::Hex(0xB9C0C8), 0.5f - p.y / 60.f).WithAlpha(0.85f),
            p.r * 0.3f);
    }
}
}  // namespace

void ObstacleArt::Draw(const ArtSink& sink) {
    const std::string job = kJob;
    PaintInto(sink, job + "_crate", 128, 128, Crate);
    PaintInto(sink, job + "_barrel", 128, 128, Barrel);
    PaintInto(sink, job + "_slab", 128, 128, Slab);
    PaintInto(sink, job + "_wall", 128, 128, Wall);
    PaintInto(sink, job + "_smoke", 128, 128, Smoke);
    // The last index has to equal the 20 that HoleShade divides by, so that the final shade lands
    // exactly on full strength.
    for (int i = 0; i < 21; ++i) {
        PaintInto(sink, job + "_hole_shade_" + std::to_string(i), 128, 128,
                  [i](Canvas& c) { HoleShade(c, i); });
    }
}

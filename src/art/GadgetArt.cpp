/*
 * Paints the gadget sprites in layers, from cast shadow through body to highlights, and sends each
 * to an ArtSink under its own name. Draw pairs names with painters through PaintInto; one painter
 * may serve two names by way of a flag. Shapes are mostly distance functions, negative inside,
 * combined with a colour or a gradient function, while irregular ones are Outlines. The painters
 * share only the constants below and keep no state, so their order in Draw is free, but the order
 * of layers inside each one matters.
 */
#include "art/GadgetArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Outline.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// The painters in this namespace place things by this size and not by the canvas they get, so Draw
// has to create their canvases at exactly kSize. Several offsets are plain pixels, and a new size
// would not scale those.
constexpr float kSize = 128.f;
constexpr float kMid = kSize * 0.5f;
constexpr float kPi = 3.14159265f;

// A heavy round bomb with a brass digit plate on its belly; the digit itself is drawn live.
void CountdownBomb(Canvas& c, bool spent) {
    // With the centre at (64, 72) the bomb sits low to leave room for the fuse: the sparkle at its
    // end is centred at y = 72 - 46 - 16 = 10 with radius 10, so it just reaches the top edge.
    const float r = 46.f, cx = kMid, cy = kMid + 8;
    c.Soft(
        Area::Around(cx, cy + r * 0.95f, r, r * 0.25f),
        [=](float x, float y) {
            return Sdf::Ellipse(x, y, cx, cy + r * 0.95f, r * 0.8f, r * 0.14f);
        },
        Palette::kInk.WithAlpha(0.4f), r * 0.12f);
    const Rgba body = spent ? Rgba::Hex(0x3A2F2A) : Rgba::Hex(0x2B3340);
    c.Sphere(cx, cy, r, body, 1.2f);
    // Rivets round the plate.
    c.Fill(
        Area::Around(cx, cy + 4, r * 0.56f, r * 0.42f),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy + 4, r * 0.52f, r * 0.38f, 6); },
        [=](float, float y) {
            return Rgba::Mix(Palette::kGold, Palette::kGoldDark, (y - cy + r * 0.3f) / (r * 0.7f));
        });
    c.Fill(
        Area::Around(cx, cy + 4, r * 0.4f, r * 0.28f),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy + 4, r * 0.44f, r * 0.31f, 4); },
        Rgba::Hex(0x1A0E0C));
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the side and the next bit the row: 0 is upper left, 1 upper
        // right, 2 lower left, 3 lower right. For i = 2 the rivet lands near (42.4, 91.2).
        float rx = cx + ((i % 2) ? 1 : -1) * r * 0.47f,
              ry = cy + 4 + ((i / 2) ? 1 : -1) * r * 0.33f;
        c.Circle(rx, ry, 2.2f, Palette::kGoldDark.Darker(0.3f));
    }
    c.Highlight(cx, cy, r, 0.7f);
    // Cap and fuse on top.
    c.Fill(
        Area::Around(cx, cy - r - 2, 12, 8),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy - r - 2, 11, 7, 2); },
        [=](float x, float) {
            // The gradient runs over the cap's own width: x = cx - 11 gives 0 and x = cx + 11
            // gives 1, so the steel darkens from left to right.
            return Rgba::Mix(Palette::kSteel, Palette::kSteel.Darker(0.5f), (x - cx + 11) / 22);
        });
    // Both states share everything above, so swapping the sprites does not shift the body. The
    // spent one ends inside this branch and never gets a fuse or spark.
    if (spent) {
        // Cracks and soot where the fuse was.
        c.Glow(cx, cy - r, 20, Palette::kInk.WithAlpha(0.5f));
        Outline crack({{cx - 20, cy - 20}, {cx - 8, cy - 4}, {cx - 16, cy + 14}}, false);
        c.StrokePath(crack, 2.5f, Rgba::Hex(0xFF9A2E).WithAlpha(0.8f));
        return;
    }
    // The first point lies one pixel below the cap's top edge (y 18 against 17), so the cord
    // leaves the cap without a gap.
    Outline fuse({{cx, cy - r - 8}, {cx + 6, cy - r - 18}, {cx + 16, cy - r - 16}}, false);
    c.StrokePath(fuse, 4.f, Rgba::Hex(0xB08850));
    c.Glow(cx + 17, cy - r - 16, 14, Palette::kOrange.WithAlpha(0.7f));
    Glyphs::Sparkle(c, cx + 17, cy - r - 16, 10, Palette::kGold);
}

// A wooden chest bound in gold with a ruby on the lock.
void RubyBoxShut(Canvas& c) {
    const float cx = kMid, cy = kMid + 6, hw = 48, hh = 36;
    c.Soft(
        Area::Around(cx, cy + hh + 4, hw, 8),
        [=](float x, float y) { return Sdf::Ellipse(x, y, cx, cy + hh + 4, hw * 0.9f, 6); },
        Palette::kInk.WithAlpha(0.4f), 5);
    // Maps the top edge of the body to 0 and the bottom edge to 1, so the wood darkens downwards.
    // It ignores x.
    auto wood = [=](float, float y) {
        return Rgba::Mix(Rgba::Hex(0xA0612B), Rgba::Hex(0x5E3414), (y - cy + hh) / (2 * hh));
    };
    c.Fill(
        Area::Around(cx, cy, hw, hh),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy, hw, hh, 8); }, wood);
    // Lid, a little wider, above the seam.
    c.Fill(
        Area::Around(cx, cy - hh * 0.55f, hw + 3, hh * 0.5f),
        [=](float x, float y) {
            return Sdf::Box(x, y, cx, cy - hh * 0.55f, hw + 2, hh * 0.45f, 10);
        },
        [=](float, float y) {
            return Rgba::Mix(Rgba::Hex(0xC07A38), Rgba::Hex(0x7A4419), (y - cy + hh) / hh);
        });
    // The bands come after the lid so that they cross both lid and body. The seam then covers the
    // bands, the lock plate covers the seam, and the gem goes on the plate; another order would
    // cut through the lock.
    for (float bx : {cx - hw * 0.62f, cx + hw * 0.62f}) {
        c.Fill(
            Area::Around(bx, cy, 6, hh + 2),
            [=](float x, float y) { return Sdf::Box(x, y, bx, cy, 5, hh + 1, 2); }, Palette::kGold);
    }
    c.Capsule(cx - hw, cy - 2, cx + hw, cy - 2, 2.5f, Palette::kGoldDark);
    c.Fill(
        Area::Around(cx, cy + 4, 13, 15),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy + 4, 12, 14, 4); }, Palette::kGold);
    Glyphs::Gem(c, cx, cy + 4, 9);
    c.Highlight(cx - 8, cy - hh * 0.6f, 28, 0.5f);
}

// The chest thrown open, light bursting from inside.
void RubyBoxOpen(Canvas& c) {
    // The body keeps the centre x, the half width and the bottom edge of the shut chest (80 + 26
    // and 70 + 36 are both 106), so the chest stays put when one sprite replaces the other.
    const float cx = kMid, cy = kMid + 16, hw = 48, hh = 26;
    c.Glow(cx, cy - 18, 60, Palette::kGold.WithAlpha(0.8f));
    for (int i = 0; i < 7; ++i) {
        // Since y grows downwards, negative angles point up. The seven rays fan from 27 degrees
        // above the right horizon (i = 0) through straight up (i = 3) to 27 degrees above the left
        // one (i = 6).
        float a = -kPi * (0.15f + 0.7f * i / 6.f);
        // Rays start at y = 70, below the body's top edge at 54, and the body is painted
        // afterwards, so their common origin is hidden and they seem to come from inside.
        c.Capsule(cx, cy - 10, cx + std::cos(a) * 60, cy - 10 + std::sin(a) * 60, 4.5f,
                  Rgba(1, 0.9f, 0.45f, 0.85f));
    }
    c.Fill(
        Area::Around(cx, cy, hw, hh),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy, hw, hh, 8); },
        [=](float, float y) {
            return Rgba::Mix(Rgba::Hex(0xA0612B), Rgba::Hex(0x5E3414), (y - cy + hh) / (2 * hh));
        });
    // A dark strip just under the top edge serves as the opening of the chest.
    c.Capsule(cx - hw + 6, cy - hh + 3, cx + hw - 6, cy - hh + 3, 4, Rgba::Hex(0x2A1408));
    // The lid flung back behind.
    c.Fill(
        Area::Around(cx, cy - hh - 30, hw, 14),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy - hh - 30, hw - 4, 10, 8); },
        Rgba::Hex(0x8A4F20).WithAlpha(0.9f));
    Glyphs::Sparkle(c, cx - 30, cy - 50, 12, Palette::kWhite);
    Glyphs::Sparkle(c, cx + 34, cy - 44, 9, Palette::kWhite);
}

// An hourglass in a glass bubble: time to be won.
void TimeBonus(Canvas& c) {
    // The bubble stays 4 pixels clear of the canvas edge, and the glow behind it uses that margin.
    const float r = kMid - 4;
    c.Glow(kMid, kMid, kMid, Palette::kAqua.WithAlpha(0.4f));
    c.Fill(
        Area::Around(kMid, kMid, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, kMid, kMid, r); },
        [=](float x, float y) {
            float d = Sdf::Length(x - kMid, y - kMid) / r;
            // The square of d keeps the middle clear and thickens the tint near the edge: alpha is
            // 0.25 at the centre, about 0.34 halfway out and 0.6 at the rim.
            return Rgba::Hex(0x3D8FD0).WithAlpha(0.25f + 0.35f * d * d);
        });
    // Half width and half height of the hourglass, 25.2 and 36 pixels. The glass and the sand are
    // laid out in fractions of these, so they change together, except for the neck, which is fixed
    // at 4 pixels either side.
    const float w = r * 0.42f, h = r * 0.6f;
    Outline glass({{kMid - w, kMid - h},
                   {kMid + w, kMid - h},
                   {kMid + 4, kMid},
                   {kMid + w, kMid + h},
                   {kMid - w, kMid + h},
                   {kMid - 4, kMid}},
                  true);
    c.FillPath(glass, Rgba(1, 1, 1, 0.35f));
    // Sand: a little left on top, a heap below, a thread between.
    Outline top({{kMid - w * 0.55f, kMid - h * 0.45f},
                 {kMid + w * 0.55f, kMid - h * 0.45f},
                 {kMid, kMid - 2}},
                true);
    // At this height the glass wall is 13.5 pixels from the middle and the sand's corners are 13.9
    // out. The white stroke drawn later covers the small overlap, so widening the sand further
    // would make it spill.
    c.FillPath(top, Palette::kGold);
    Outline heap({{kMid - w * 0.85f, kMid + h * 0.92f},
                  {kMid + w * 0.85f, kMid + h * 0.92f},
                  {kMid, kMid + h * 0.35f}},
                 true);
    c.FillPath(heap, Palette::kGold);
    c.Capsule(kMid, kMid - 2, kMid, kMid + h * 0.5f, 1.5f, Palette::kGold);
    // The outline is stroked after the sand so that it hides where the sand meets the glass.
    c.StrokePath(glass, 3, Palette::kWhite.WithAlpha(0.85f));
    for (float y : {kMid - h - 4, kMid + h + 4}) {
        c.Fill(
            Area::Around(kMid, y, w + 8, 6),
            [=](float x, float yy) { return Sdf::Box(x, yy, kMid, y, w + 7, 4.5f, 3); },
            [=](float x, float) {
                return Rgba::Mix(Rgba::Hex(0xC07A38), Rgba::Hex(0x6E3A14),
                                 (x - kMid + w) / (2 * w));
            });
    }
    c.Ring(kMid, kMid, r - 1.5f, 3, Rgba(1, 1, 1, 0.7f));
    c.Highlight(kMid, kMid, r, 0.9f);
}

// The meter's frame: a dark dial with a groove the charge arc runs in.
void UltimateRing(Canvas& c) {
    const float r = kMid - 3;
    // Shifted down by 3 with a radius of kMid - 3, the shadow ends exactly at the bottom edge of
    // the canvas (67 + 61 = 128). A larger dial or shift would be cut off.
    c.Circle(kMid, kMid + 3, r, Palette::kInk.WithAlpha(0.5f));
    c.Fill(
        Area::Around(kMid, kMid, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, kMid, kMid, r); },
        [=](float, float y) {
            return Rgba::Mix(Rgba::Hex(0x2A3F6E), Rgba::Hex(0x0E1830), y / kSize);
        });
    // The groove is centred at 0.86 r, about 52.5 pixels, between the gold rings at 59 and 43.9. A
    // charge arc drawn over this sprite has to use the same radius, so the numbers belong
    // together.
    c.Ring(kMid, kMid, r * 0.86f, r * 0.2f, Rgba::Hex(0x050A16).WithAlpha(0.9f));
    c.Ring(kMid, kMid, r - 2, 3, Palette::kGold);
    c.Ring(kMid, kMid, r * 0.72f, 2, Palette::kGoldDark.WithAlpha(0.8f));
}

// A halo of light round the full meter: a soft glow with a bright rim just outside the dial.
void UltimateGlow(Canvas& c) {
    // Two glows of different radius are stacked so that the light builds up towards the middle.
    c.Glow(kMid, kMid, kMid, Palette::kGold);
    c.Glow(kMid, kMid, kMid * 0.8f, Palette::kGold);
    c.Soft(
        Area::Around(kMid, kMid, kMid, kMid),
        [](float x, float y) { return Sdf::Ring(x, y, kMid, kMid, kMid * 0.62f, kMid * 0.05f); },
        Rgba(1, 0.97f, 0.75f, 0.9f), kMid * 0.08f);
}

// Both states use the same outlines and differ in colours, with a glow and a sparkle added when
// lit, so lighting a star does not move it.
void UltimateStar(Canvas& c, bool lit) {
    const float r = kMid - 10;
    if (lit) c.Glow(kMid, kMid, kMid, Rgba(1, 0.95f, 0.6f, 0.8f));
    Outline star = Outline::Star(kMid, kMid + 2, r, r * 0.45f, 5, -90);
    c.FillPath(star.Transformed(kMid, kMid, 1, 0, 2, 4), Palette::kInk.WithAlpha(0.4f));
    c.FillPath(star, lit ? Palette::kGold : Rgba::Hex(0x6C7A92));
    // A smaller star on the same centre in a paler colour makes the large one look raised.
    c.FillPath(Outline::Star(kMid, kMid + 2, r * 0.62f, r * 0.3f, 5, -90),
               lit ? Rgba::Hex(0xFFF2B0) : Rgba::Hex(0x9AA8BE));
    if (lit) Glyphs::Sparkle(c, kMid + r * 0.5f, kMid - r * 0.55f, 10, Palette::kWhite);
}

// A frosty sphere bound with a steel band, crusted with ice, its fuse rising to the upper
// right where the live spark is drawn.
void IceBombBody(Canvas& c) {
    // The body sits left of and below the middle to make room for the fuse, which ends at (60 +
    // 39, 70 - 42 - 24) = (99, 4). A spark drawn live at that point has to follow if these numbers
    // change.
    const float cx = 60, cy = 70, r = 42;
    c.Soft(
        Area::Around(cx, cy + r * 0.95f, r, r * 0.25f),
        [=](float x, float y) {
            return Sdf::Ellipse(x, y, cx, cy + r * 0.95f, r * 0.8f, r * 0.14f);
        },
        Palette::kInk.WithAlpha(0.4f), r * 0.12f);
    Outline fuse({{cx + 14, cy - r + 4},
                  {cx + 24, cy - r - 10},
                  {cx + 36, cy - r - 18},
                  {cx + 39, cy - r - 24}},
                 false);
    // A wide dark stroke under a narrow light one on the same path gives the cord a round look.
    // The fuse comes before the sphere, which covers its root: that point is 40.5 from the centre,
    // inside the radius of 42.
    c.StrokePath(fuse, 4.5f, Rgba::Hex(0x8C6A44));
    c.StrokePath(fuse, 1.5f, Rgba::Hex(0xD8B07A));
    c.Sphere(cx, cy, r, Rgba::Hex(0x4C9FD8), 1.1f);
    // Frost creeping over the shell from the bottom up.
    c.Fill(
        Area::Around(cx, cy, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r - 1); },
        [=](float x, float y) {
            // Frost starts a fifth of a radius above the middle and is full at the bottom: y =
            // 61.6 gives 0, y = 70 about 0.17 and y = 112 gives 1. The clamp keeps the upper shell
            // bare.
            const float t = std::clamp((y - cy + r * 0.2f) / (r * 1.2f), 0.f, 1.f);
            const float wave = 0.5f + 0.5f * std::sin(x * 0.35f + y * 0.2f);
            // The wave varies the frost between 70 and 100 percent of its strength, so it looks
            // patchy without leaving holes.
            return Palette::kIce.WithAlpha(0.55f * t * (0.7f + 0.3f * wave));
        });
    c.Fill(
        Area{cx - r, cy - 6, cx + r, cy + 6},
        [=](float x, float y) {
            // The max of two distances is their overlap. It trims the band to the sphere's
            // outline; the box alone is as wide as the ball and its corners would stick out.
            return std::max(Sdf::Box(x, y, cx, cy, r, 4.5f, 2),
                            Sdf::Circle(x, y, cx, cy, r - 0.5f));
        },
        [=](float x, float) {
            return Rgba::Mix(Palette::kSteel, Palette::kSteel.Darker(0.55f),
                             (x - cx + r) / (2 * r));
        });
    c.Fill(
        Area::Around(cx + 14, cy - r + 4, 10, 7),
        [=](float x, float y) { return Sdf::Box(x, y, cx + 14, cy - r + 5, 9, 6, 2); },
        [=](float x, float) {
            // The cap is centred on cx + 14 and is 9 wide each way, so its left edge at cx + 5
            // gives 0 and its right edge at cx + 23 gives 1. Moving the cap means changing the 5
            // as well.
            return Rgba::Mix(Palette::kSteel, Palette::kSteel.Darker(0.5f), (x - cx - 5) / 18);
        });
    // A snowflake on the belly says what it does.
    for (int k = 0; k < 3; ++k) {
        // Each stroke passes through the centre and makes two arms, so three strokes at 0, 60 and
        // 120 degrees give all six.
        const float a = k * kPi / 3;
        const float dx = std::cos(a) * 14, dy = std::sin(a) * 14;
        Outline arm({{cx - dx, cy + 16 - dy}, {cx + dx, cy + 16 + dy}}, false);
        c.StrokePath(arm, 3.f, Palette::kWhite.WithAlpha(0.9f));
    }
    c.Highlight(cx, cy, r, 0.9f);
    Glyphs::Sparkle(c, cx - 22, cy - 20, 8, Palette::kWhite);
}

// The ice the blast leaves: a pale translucent disc with a bright rim and cracks.
void FrostPlane(Canvas& c) {
    const float r = kMid - 3;
    c.Fill(
        Area::Around(kMid, kMid, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, kMid, kMid, r); },
        [=](float x, float y) {
            const float d = Sdf::Length(x - kMid, y - kMid) / r;
            // Both colour and alpha move with the square of d, so the ice stays thin over most of
            // the disc and turns dense near the rim.
            return Rgba::Mix(Palette::kIce.WithAlpha(0.25f), Rgba::Hex(0xE8FAFF, 0.6f), d * d);
        });
    c.Ring(kMid, kMid, r - 2, 3, Palette::kWhite.WithAlpha(0.7f));
    for (int k = 0; k < 7; ++k) {
        // Seven cracks stand about 51 degrees apart. Each bends by 0.2 radians at half the radius
        // and returns to its first angle at 0.9 r, and the start 8 pixels out keeps them from
        // meeting in a blot.
        const float a = k * 2 * kPi / 7 + 0.4f;
        Outline crack({{kMid + std::cos(a) * 8, kMid + std::sin(a) * 8},
                       {kMid + std::cos(a + 0.2f) * r * 0.5f, kMid + std::sin(a + 0.2f) * r * 0.5f},
                       {kMid + std::cos(a) * r * 0.9f, kMid + std::sin(a) * r * 0.9f}},
                      false);
        c.StrokePath(crack, 1.5f, Palette::kWhite.WithAlpha(0.65f));
    }
}

// The burst: a ring of ice shards flying out round a flash of cold light.
void FrostBurst(Canvas& c) {
    c.Glow(kMid, kMid, kMid, Rgba::Hex(0xA8ECFF, 0.7f));
    for (int k = 0; k < 12; ++k) {
        const float a = k * 2 * kPi / 12;
        // Even shards reach 62 pixels and odd ones 51, so long and short alternate; the count must
        // stay even or two long ones would meet at the end of the round.
        const float in = kMid * 0.45f, outer = kMid * (k % 2 ? 0.8f : 0.97f);
        // This vector is at right angles to the shard's direction. Added and subtracted at the
        // inner end, it gives a base 10 pixels wide that narrows to a point.
        const float nx = -std::sin(a) * 5, ny = std::cos(a) * 5;
        Outline shard({{kMid + std::cos(a) * in + nx, kMid + std::sin(a) * in + ny},
                       {kMid + std::cos(a) * outer, kMid + std::sin(a) * outer},
                       {kMid + std::cos(a) * in - nx, kMid + std::sin(a) * in - ny}},
                      true);
        c.FillPath(shard, Rgba::Hex(0xE6FAFF, 0.9f));
    }
    // The flash has a radius of 22.4 pixels and the shards begin at 28.8, so painting it last does
    // not wash over them.
    c.Glow(kMid, kMid, kMid * 0.35f, Palette::kWhite);
}
}  // namespace

void GadgetArt::Draw(const ArtSink& sink) {
    const int s = static_cast<int>(kSize);
    // Painters with a flag are wrapped in lambdas that capture nothing, which gives them the same
    // one-argument form as the others.
    PaintInto(sink, "gadget_bomb", s, s, [](Canvas& c) { CountdownBomb(c, false); });
    PaintInto(sink, "gadget_bomb_spent", s, s, [](Canvas& c) { CountdownBomb(c, true); });
    PaintInto(sink, "gadget_ruby_box", s, s, RubyBoxShut);
    PaintInto(sink, "gadget_ruby_box_open", s, s, RubyBoxOpen);
    // The gem takes its centre and radius as arguments, so it can use a canvas smaller than kSize.
    // Its radius of 20 around (24, 24) leaves a margin for the drop shadow.
    PaintInto(sink, "gadget_ruby", 48, 48, [](Canvas& c) { Glyphs::Gem(c, 24, 24, 20); });
    PaintInto(sink, "gadget_time_bonus", s, s, TimeBonus);
    PaintInto(sink, "gadget_ultimate_ring", s, s, UltimateRing);
    PaintInto(sink, "gadget_ultimate_glow", s, s, UltimateGlow);
    PaintInto(sink, "gadget_ultimate_star", s, s, [](Canvas& c) { UltimateStar(c, false); });
    PaintInto(sink, "gadget_ultimate_star_lit", s, s, [](Canvas& c) { UltimateStar(c, true); });
    PaintInto(sink, "gadget_ice_bomb", s, s, IceBombBody);
    PaintInto(sink, "gadget_frost_plane", s, s, FrostPlane);
    PaintInto(sink, "gadget_frost_burst", s, s, FrostBurst);
}

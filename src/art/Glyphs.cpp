/*
 * Draws small pictures such as a bomb, a clock, a flame or a gem at a given centre and radius on a
 * canvas the caller owns. Sizes are fractions of r, so the same glyph works at different scales.
 * Shapes are either distance functions passed to Fill or Outlines written in unit coordinates and
 * then scaled, turned and moved into place. Shadows and bases go down before faces and highlights,
 * so the calls in a method cannot be reordered freely. Sparkle is also a building block for other
 * glyphs here, and BallWheel supplies the hues of the rainbow ball.
 */
#include "art/Glyphs.h"

#include <cmath>

#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
constexpr float kPi = 3.14159265f;

// Hue (0..1) to a colour by blending the six ball colours in order round the wheel.
Rgba BallWheel(float t) {
    // Keeps the fraction only, so negative input wraps too: -0.25 becomes 0.75, which gives f =
    // 4.5 and a colour halfway between places 4 and 5.
    t -= std::floor(t);
    float f = t * 6.f;
    // A tiny negative t can round up to exactly 1 in the line above, making f = 6. The remainder
    // turns that into 0 and keeps the index inside the table.
    int i = static_cast<int>(f) % 6;
    // Red, orange, yellow, green, blue, purple: the order of the rainbow.
    static constexpr int kOrder[6] = {0, 5, 1, 2, 3, 4};
    // The second index wraps as well, so the last colour blends back into the first and the wheel
    // closes without a step.
    return Rgba::Mix(Palette::kBall[kOrder[i]], Palette::kBall[kOrder[(i + 1) % 6]],
                     f - std::floor(f));
}
}  // namespace

void Glyphs::Bomb(Canvas& c, float cx, float cy, float r) {
    // Body low and left so the fuse and its spark fit in the circle.
    float br = r * 0.74f, bx = cx - r * 0.08f, by = cy + r * 0.18f;
    c.Soft(
        Area::Around(bx, by + br * 0.9f, br, br * 0.3f),
        [=](float x, float y) {
            return Sdf::Ellipse(x, y, bx, by + br * 0.92f, br * 0.8f, br * 0.18f);
        },
        Palette::kInk.WithAlpha(0.35f), br * 0.12f);
    c.Sphere(bx, by, br, Rgba::Hex(0x2B3340), 1.2f);
    c.Highlight(bx, by, br, 0.8f);
    // The cap and the fuse leave the body towards the upper right.
    float capX = bx + br * 0.52f, capY = by - br * 0.62f;
    c.Fill(
        Area::Around(capX, capY, br * 0.3f, br * 0.3f),
        [=](float x, float y) {
            float dx = x - capX, dy = y - capY;
            // This is the sine and cosine of 45 degrees. Turning the sample point instead of the
            // box tilts the cap, with its long side towards the upper right; a rotation keeps
            // lengths, so the distance stays exact.
            float k = 0.7071f;
            return Sdf::Box(dx * k - dy * k, dx * k + dy * k, 0, 0, br * 0.2f, br * 0.16f,
                            br * 0.05f);
        },
        [=](float x, float) {
            return Rgba::Mix(Palette::kSteel, Palette::kSteel.Darker(0.45f),
                             (x - capX + br * 0.3f) / (br * 0.6f));
        });
    Outline fuse({{capX + br * 0.1f, capY - br * 0.1f},
                  {capX + br * 0.28f, capY - br * 0.38f},
                  {capX + br * 0.5f, capY - br * 0.42f}},
                 false);
    c.StrokePath(fuse, br * 0.1f, Rgba::Hex(0xB08850));
    // The spark is centred just past the last point of the fuse and painted over it, which hides
    // the cord's end.
    Sparkle(c, capX + br * 0.52f, capY - br * 0.44f, r * 0.34f, Palette::kGold);
}

void Glyphs::Clock(Canvas& c, float cx, float cy, float r) {
    c.Circle(cx, cy, r, Palette::kInk.WithAlpha(0.5f));
    // The face is slightly smaller than the dark disc beneath it, which leaves a thin dark rim.
    c.Circle(cx, cy, r * 0.92f, Rgba::Hex(0xF4FAFF));
    c.Ring(cx, cy, r * 0.84f, r * 0.12f, Rgba::Hex(0x3D8FD0));
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6.f;
        // Ticks start at 0.66 r and run inwards; every third one ends at 0.5 r and the rest at
        // 0.58 r.
        float len = (i % 3 == 0) ? 0.16f : 0.08f;
        // Sine for x and minus cosine for y put angle 0 at the top and go clockwise, as on a dial:
        // i = 3 gives (1, 0), the three o'clock position.
        float sx = std::sin(a), sy = -std::cos(a);
        c.Capsule(cx + sx * r * 0.66f, cy + sy * r * 0.66f, cx + sx * r * (0.66f - len),
                  cy + sy * r * (0.66f - len), r * 0.035f, Palette::kInk.WithAlpha(0.8f));
    }
    c.Capsule(cx, cy, cx + r * 0.30f, cy - r * 0.22f, r * 0.07f, Palette::kInk);  // hour hand
    c.Capsule(cx, cy, cx - r * 0.05f, cy - r * 0.56f, r * 0.05f, Palette::kInk);  // minute hand
    // The hub is painted last to cover the joint of the two hands.
    c.Circle(cx, cy, r * 0.09f, Palette::kBall[0]);
}

void Glyphs::Rewind(Canvas& c, float cx, float cy, float r, const Rgba& color) {
    float h = r * 0.62f, w = r * 0.62f;
    for (int i = 0; i < 2; ++i) {
        // The two tips are at cx - w and cx, so the pair spans cx - w to cx + w and is centred on
        // cx. Both triangles point left.
        float tip = cx - w + i * w;
        Outline tri({{tip, cy}, {tip + w, cy - h}, {tip + w, cy + h}}, true);
        // Scaling about the triangle's own middle pulls its corners in without moving it, before
        // the rounding is applied.
        c.FillPath(tri.Transformed(tip + w * 0.5f, cy, 0.82f, 0), color, r * 0.09f);
    }
}

void Glyphs::Lightning(Canvas& c, float cx, float cy, float r, const Rgba& color) {
    Outline bolt({{0.18f, -1.f},
                  {-0.52f, 0.12f},
                  {-0.04f, 0.12f},
                  {-0.24f, 1.f},
                  {0.54f, -0.2f},
                  {0.06f, -0.2f},
                  {0.3f, -1.f}},
                 true);
    // Scales the unit shape about the origin and then moves it to the centre. With r = 10 and a
    // centre of (50, 50), the point (0.18, -1) lands at (51.6, 41).
    Outline scaled = bolt.Transformed(0, 0, r * 0.9f, 0, cx, cy);
    // The shadow is made from the shape already in place, so its offset is in canvas units and
    // must not be scaled again.
    c.FillPath(scaled.Transformed(cx, cy, 1, 0, r * 0.06f, r * 0.08f),
               Palette::kInk.WithAlpha(0.35f), r * 0.04f);
    c.FillPath(scaled, color, r * 0.04f);
}

void Glyphs::Flame(Canvas& c, float cx, float cy, float r) {
    // Three nested tongues: red outside, orange, yellow at the heart.
    const Rgba colors[3] = {Rgba::Hex(0xE8452C), Rgba::Hex(0xFF9A2E), Rgba::Hex(0xFFE46B)};
    for (int i = 0; i < 3; ++i) {
        // The tongues are 1, 0.73 and 0.46 of full size, painted largest first so that the smaller
        // ones stay visible.
        float k = 1.f - i * 0.27f;
        // Smaller tongues sink a little: their tips are at -1, -0.66 and -0.33 r but their bases
        // at 0.98, 0.78 and 0.59 r. The colours therefore lie closer together at the bottom than
        // at the top.
        float fy = cy + r * 0.25f * (1.f - k);
        Outline p({{0, -1.f},
                   {0.34f, -0.46f},
                   {0.58f, 0.05f},
                   {0.6f, 0.45f},
                   {0.34f, 0.85f},
                   {0, 0.98f},
                   {-0.34f, 0.85f},
                   {-0.6f, 0.45f},
                   {-0.52f, 0.0f},
                   {-0.3f, -0.3f},
                   {-0.2f, 0.05f}},
                  true);
        c.FillPath(p.Transformed(0, 0, r * k, 0, cx, fy), colors[i], r * 0.06f);
    }
}

void Glyphs::Question(Canvas& c, float cx, float cy, float r, const Rgba& color) {
    Outline hook = Outline::Arc(cx, cy - r * 0.36f, r * 0.36f, -80, 160, 20);
    // The stem is added to the arc's own point list, so hook and stem are one stroke. A
    // translucent shadow made of two strokes would show a darker patch where they overlap.
    hook.Add(cx, cy + r * 0.1f).Add(cx, cy + r * 0.3f);
    float w = r * 0.24f;
    c.StrokePath(hook.Transformed(cx, cy, 1, 0, r * 0.04f, r * 0.06f), w,
                 Palette::kInk.WithAlpha(0.35f));
    c.StrokePath(hook, w, color);
    // The dot is not part of the outline, so its shadow repeats the hook's offset of 0.04 r and
    // 0.06 r by hand. Change both together.
    c.Circle(cx + r * 0.04f, cy + r * 0.66f + r * 0.06f, w * 0.62f, Palette::kInk.WithAlpha(0.35f));
    c.Circle(cx, cy + r * 0.66f, w * 0.62f, color);
}

void Glyphs::ArrowUp(Canvas& c, float cx, float cy, float r, const Rgba& color) {
    Outline arrow({{0, -1.f},
                   {0.72f, -0.1f},
                   {0.26f, -0.1f},
                   {0.26f, 0.9f},
                   {-0.26f, 0.9f},
                   {-0.26f, -0.1f},
                   {-0.72f, -0.1f}},
                  true);
    // The scale leaves room for the rounding: the tip reaches 0.86 r, and 0.08 r more once
    // rounded, which stays within r.
    Outline scaled = arrow.Transformed(0, 0, r * 0.86f, 0, cx, cy);
    c.FillPath(scaled.Transformed(cx, cy, 1, 0, 0, r * 0.08f), Palette::kInk.WithAlpha(0.35f),
               r * 0.08f);
    c.FillPath(scaled, color, r * 0.08f);
}

void Glyphs::Sparkle(Canvas& c, float cx, float cy, float r, const Rgba& color) {
    c.Glow(cx, cy, r, color.WithAlpha(0.7f));
    Outline star = Outline::Star(cx, cy, r * 0.95f, r * 0.2f, 4, 0);
    c.FillPath(star, color.Lighter(0.5f));
    // The white core is slightly wider than the star's waist (0.22 r against 0.2 r), so it covers
    // the place where the four arms meet.
    c.Circle(cx, cy, r * 0.22f, Palette::kWhite);
}

void Glyphs::RainbowBall(Canvas& c, float cx, float cy, float r) {
    // Paint the hue wheel first, then light it like any ball with a translucent sphere pass.
    c.Fill(
        Area::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            // The angle becomes a fraction of a turn from -0.5 to 0.5. BallWheel wraps it, so both
            // ends give the same hue and the join on the left is invisible.
            float a = std::atan2(y - cy, x - cx) / (2 * kPi);
            // The hue shifts with distance, from nothing at the centre to 0.12 of a turn (43
            // degrees) at the edge, which bends the straight sectors into a swirl.
            float swirl = 0.12f * Sdf::Length(x - cx, y - cy) / r;
            return BallWheel(a + swirl);
        });
    // Shading as a dark-to-clear overlay keeps the colours of the wheel.
    c.Fill(
        Area::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            float u = (x - cx) / r, v = (y - cy) / r;
            // The height of a unit sphere over this point, used as the depth part of its normal.
            // Pixels on the soft edge can lie just outside the circle, and without the max the
            // root of a negative number would give NaN.
            float nz = std::sqrt(std::max(0.f, 1.f - u * u - v * v));
            float light = std::max(0.f, -0.45f * u - 0.6f * v + 0.66f * nz);
            // Less light means more black: about 0.13 alpha at the centre, where light is 0.66,
            // and 0.62 where no light falls. Towards the light the value goes negative, and the
            // clamp makes it fully clear.
            return Rgba(0, 0, 0, std::clamp(0.62f - 0.75f * light, 0.f, 0.7f));
        });
    c.Highlight(cx, cy, r);
    Sparkle(c, cx, cy, r * 0.42f, Palette::kWhite);
}

void Glyphs::PaintBall(Canvas& c, float cx, float cy, float r, const Rgba& color) {
    c.Sphere(cx, cy, r, Rgba::Hex(0xE9EEF4), 0.9f);
    // A band that winds round the ball twice, like paint poured over it.
    c.Fill(
        Area::Around(cx, cy, r, r),
        [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float d = Sdf::Length(dx, dy);
            float a = std::atan2(dy, dx) / (2 * kPi);
            // The band follows a spiral, since the phase grows with distance and falls with angle.
            // When the angle jumps by a whole turn the phase changes by exactly 1, and the next
            // line ignores whole numbers, so there is no seam.
            float phase = d / r * 1.6f - a;
            // Negative where the fraction lies between 0.28 and 0.72, so the paint takes 44
            // percent of each turn. At d = r / 2, an angle of 0 gives 0.08 (bare) and a quarter
            // turn gives -0.17 (painted).
            float band = std::fabs(phase - std::floor(phase) - 0.5f) - 0.22f;
            // Multiplying by the radius brings the phase roughly to pixels, so the band's edge
            // softens like other shapes. The max then cuts the band off just inside the ball's
            // rim.
            return std::max(band * r * 0.9f, d - r * 0.97f);
        },
        [=](float x, float y) {
            float u = (x - cx) / r, v = (y - cy) / r;
            float nz = std::sqrt(std::max(0.f, 1.f - u * u - v * v));
            // Uses the same light direction as RainbowBall, from the upper left and towards the
            // viewer. It has unit length, so light stays between 0 and 1 and the paint is scaled
            // by 0.45 to 1.15.
            float light = std::max(0.f, -0.45f * u - 0.6f * v + 0.66f * nz);
            return color.Scaled(0.45f + 0.7f * light);
        });
    c.Highlight(cx, cy, r);
}

void Glyphs::CoinFace(Canvas& c, float cx, float cy, float r) {
    // The dark disc is the coin's thickness. It shows only at the lower side, where it reaches
    // 1.06 r against 0.97 r for the face, so the coin needs a little room below its nominal
    // circle.
    c.Circle(cx, cy + r * 0.06f, r, Palette::kGoldDark.Darker(0.3f));
    c.Fill(
        Area::Around(cx, cy, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.97f); },
        [=](float x, float y) {
            float t = ((x - cx) + (y - cy)) / (2.f * r) + 0.5f;
            return Rgba::Mix(Rgba::Hex(0xFFE27A), Palette::kGoldDark, std::clamp(t, 0.f, 1.f));
        });
    c.Ring(cx, cy, r * 0.78f, r * 0.07f, Palette::kGoldDark.WithAlpha(0.8f));
    Outline star = Outline::Star(cx, cy, r * 0.5f, r * 0.22f, 5, 0);
    c.FillPath(star.Transformed(cx, cy, 1, 0, r * 0.03f, r * 0.04f), Palette::kGoldDark, r * 0.04f);
    c.FillPath(star, Rgba::Hex(0xFFF1B0), r * 0.04f);
    c.Highlight(cx, cy, r, 0.6f);
}

void Glyphs::Hammer(Canvas& c, float cx, float cy, float r) {
    // Tilted 40 degrees, head up and to the right.
    const float tilt = 40.f;
    Outline handle({{-0.1f, -0.25f}, {0.1f, -0.25f}, {0.09f, 0.95f}, {-0.09f, 0.95f}}, true);
    Outline head({{-0.55f, -0.62f},
                  {0.5f, -0.62f},
                  {0.62f, -0.5f},
                  {0.62f, -0.2f},
                  {0.5f, -0.08f},
                  {-0.55f, -0.08f}},
                 true);
    // Handle, head, grain and band are drawn upright in one unit space and go through the same
    // scale, tilt and move. A part with another transform would come loose from the rest.
    Outline h = handle.Transformed(0, 0, r, tilt, cx, cy);
    Outline k = head.Transformed(0, 0, r, tilt, cx, cy);
    // Both shadows are laid down before either solid part, so the head casts none onto the handle.
    c.FillPath(h.Transformed(cx, cy, 1, 0, r * 0.05f, r * 0.07f), Palette::kInk.WithAlpha(0.35f),
               r * 0.05f);
    c.FillPath(k.Transformed(cx, cy, 1, 0, r * 0.05f, r * 0.07f), Palette::kInk.WithAlpha(0.35f),
               r * 0.05f);
    c.FillPath(h, Rgba::Hex(0xA8693A), r * 0.05f);
    Outline grain = Outline({{0, 0.1f}, {0, 0.85f}}, false).Transformed(0, 0, r, tilt, cx, cy);
    c.StrokePath(grain, r * 0.04f, Rgba::Hex(0x7A4524));
    // FillPath is used here with flat colours, so the head's gradient goes through Fill with the
    // outline's distance. Subtracting 0.05 r repeats the rounding of its shadow, and the bounds
    // are padded by slightly more so that the rounded edge is not cut.
    c.Fill(
        k.Bounds(r * 0.06f), [&](float x, float y) { return k.Distance(x, y) - r * 0.05f; },
        [=](float x, float y) {
            float t = std::clamp(((x - cx) - (y - cy)) / (2.f * r) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(Rgba::Hex(0xD8E2EC), Rgba::Hex(0x59687A), t);
        });
    Outline band =
        Outline({{-0.2f, -0.6f}, {-0.2f, -0.1f}}, false).Transformed(0, 0, r, tilt, cx, cy);
    c.StrokePath(band, r * 0.1f, Rgba::Hex(0x3E4A58));
}

void Glyphs::Gem(Canvas& c, float cx, float cy, float r) {
    // A cut stone: a table on top, a crown, and a pointed pavilion; facets in shades of red.
    auto P = [&](float x, float y) { return Outline::Point{cx + x * r, cy + y * r}; };
    Outline outline(
        {P(-0.95f, -0.28f), P(-0.52f, -0.78f), P(0.52f, -0.78f), P(0.95f, -0.28f), P(0, 0.92f)},
        true);
    c.FillPath(outline.Transformed(cx, cy, 1, 0, r * 0.04f, r * 0.08f),
               Palette::kInk.WithAlpha(0.35f), r * 0.03f);
    // A dark base under the facets, which stays visible as a border because they are drawn
    // smaller.
    c.FillPath(outline, Rgba::Hex(0x9E0F33), r * 0.03f);
    const Rgba ruby = Palette::kRuby;
    struct Facet {
        std::vector<Outline::Point> pts;
        Rgba color;
    };
    const Facet facets[] = {
        {{P(-0.52f, -0.78f), P(0.52f, -0.78f), P(0.3f, -0.28f), P(-0.3f, -0.28f)},
         ruby.Lighter(0.45f)},
        {{P(-0.95f, -0.28f), P(-0.52f, -0.78f), P(-0.3f, -0.28f)}, ruby.Lighter(0.2f)},
        {{P(0.95f, -0.28f), P(0.52f, -0.78f), P(0.3f, -0.28f)}, ruby.Darker(0.1f)},
        {{P(-0.95f, -0.28f), P(-0.3f, -0.28f), P(0, 0.92f)}, ruby},
        {{P(-0.3f, -0.28f), P(0.3f, -0.28f), P(0, 0.92f)}, ruby.Lighter(0.1f)},
        {{P(0.3f, -0.28f), P(0.95f, -0.28f), P(0, 0.92f)}, ruby.Darker(0.3f)},
    };
    for (const Facet& f : facets) {
        // Each facet shrinks about the gem's centre, not its own, so the facets still touch and
        // only the outer border of the base shows.
        c.FillPath(Outline(f.pts, true).Transformed(cx, cy, 0.94f, 0, 0, -r * 0.01f), f.color);
    }
    Sparkle(c, cx - r * 0.42f, cy - r * 0.52f, r * 0.32f, Palette::kWhite);
}

void Glyphs::GoldStar(Canvas& c, float cx, float cy, float r) {
    Outline star = Outline::Star(cx, cy + r * 0.06f, r * 0.9f, r * 0.42f, 5, 0);
    float round = r * 0.08f;
    c.FillPath(star.Transformed(cx, cy, 1, 0, r * 0.03f, r * 0.07f), Palette::kInk.WithAlpha(0.4f),
               round);
    // The base is 0.04 r larger than the rounded star and the face below is 0.02 r smaller, which
    // leaves a dark edge 0.06 r wide.
    c.FillPath(star, Palette::kGoldDark, round + r * 0.04f);
    // Each arm is split along its ridge: the half facing the light is brighter.
    c.Fill(
        star.Bounds(round + 1),
        [&](float x, float y) { return star.Distance(x, y) - round + r * 0.02f; },
        [=](float x, float y) {
            // Measures the angle clockwise from straight up around the star's lowered centre, in
            // units of one arm (72 degrees), so whole numbers fall on the tips.
            float a = std::atan2(x - cx, -(y - cy - r * 0.06f)) / (2 * kPi) * 5.f;
            // Just right of the top tip, a = 0.1 gives 0.1 and is lit; just left of it, a = -0.1
            // gives 0.9 and is not. The change at 0.5 falls in the valley between two arms.
            float f = a - std::floor(a);
            bool lit = f < 0.5f;
            float height = 1.f - std::clamp(Sdf::Length(x - cx, y - cy) / r, 0.f, 1.f);
            Rgba base = lit ? Rgba::Hex(0xFFE066) : Rgba::Hex(0xFFB52E);
            return base.Lighter(0.25f * height);
        });
}

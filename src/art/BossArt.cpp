/*
 * Paints the moving parts of the bosses and of the imp as separate pictures, so that each part can
 * be placed on its own. A table ties a look to its parts, their sizes and the function that paints
 * each; DrawLook walks the rows of one look and hands the sink every part twice, as a white
 * silhouette and in colour. Painters take their main measures from the canvas, so a new size in
 * the table rescales a part, though many line widths are fixed in pixels. Solid bodies are
 * described by a distance function, negative inside, which DropShadow and Lit then share. The
 * order of calls in a painter is the order of layers.
 */
#include "art/BossArt.h"

#include <cmath>
#include <functional>

#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
constexpr float kPi = 3.14159265f;

using Shape = std::function<float(float, float)>;
using Colouring = std::function<Rgba(float, float)>;

// Light from the upper left and in front, as on the balls.
constexpr float kLx = -0.45f, kLy = -0.6f, kLz = 0.66f;

// Shades any shape as a rounded mass `bulge` pixels deep at its rim, so irregular bodies are
// lit like the balls: the normal tips outwards near the edge, along the shape's gradient.
void Lit(Canvas& c, Area area, const Shape& shape, const Colouring& colour, float bulge,
         float gloss = 0.4f) {
    c.Fill(area, shape, [&](float x, float y) {
        const float d = shape(x, y);
        // The distance changes fastest straight across the edge, so the differences between
        // neighbouring pixels give the outward direction. Together with the line above, this calls
        // the shape five times for each pixel coloured, so a costly shape makes a slow picture.
        const float gx = shape(x + 1, y) - shape(x - 1, y);
        const float gy = shape(x, y + 1) - shape(x, y - 1);
        // The lower limit prevents a division by zero where the shape has no slope, as at its very
        // middle.
        const float gl = std::max(1e-4f, Sdf::Length(gx, gy));
        // Depth below the edge as a share of bulge, which must be above zero: 0 at the edge, 1 at
        // bulge pixels and deeper. At half depth rim is 0.5 and nz 0.87; from full depth on, the
        // normal points straight at the viewer and the surface looks flat.
        const float t = std::clamp(-d / bulge, 0.f, 1.f);
        const float rim = 1 - t;
        const float nz = std::sqrt(std::max(0.f, 1 - rim * rim));
        float nx = gx / gl * rim, ny = gy / gl * rim;
        // Where the slope is weak, nx and ny come out too short, so the normal is brought back to
        // unit length. nz stays undivided here and is divided where it is used below.
        const float n = Sdf::Length(Sdf::Length(nx, ny), nz);
        nx /= n, ny /= n;
        const float diffuse = std::max(0.f, nx * kLx + ny * kLy + (nz / n) * kLz);
        const Rgba base = colour(x, y);
        // The flat middle gets 0.32 + 0.85 * 0.66 = 0.88 of its colour, a side facing the light
        // about 1.17, and a side turned away keeps 0.32, so shadows never go black.
        Rgba out = base.Scaled(0.32f + 0.85f * diffuse);
        // A weak second light from the lower right lifts the shaded side, as if thrown back by the
        // ground.
        const float bounce = std::max(0.f, nx * 0.5f + ny * 0.75f);
        out = Rgba::Mix(out, base.Lighter(0.2f), std::min(1.f, bounce * bounce * 0.5f));
        const float shine = std::max(0.f, nx * -0.3f + ny * -0.4f + (nz / n) * 0.87f);
        const float s4 = shine * shine * shine * shine;
        // The twelfth power keeps the shine small: 0.9 falls to 0.28 before gloss is applied. The
        // white carries the base colour's alpha, so the shine does not change how opaque the pixel
        // is.
        return Rgba::Mix(out, Rgba(1, 1, 1, base.a), std::min(1.f, gloss * s4 * s4 * s4));
    });
}

// Call this before painting the body, which then hides all but the shadow's lower right. Reading
// the shape at (x - 3, y - 6) moves the shadow three pixels right and six down, and adding 2 pulls
// its edge in by two pixels. The area is grown by soft so the blur is not cut off.
void DropShadow(Canvas& c, Area area, const Shape& shape, float soft) {
    c.Soft(
        area.Grown(soft), [&](float x, float y) { return shape(x - 3, y - 6) + 2; },
        Palette::kInk.WithAlpha(0.45f), soft);
}

// A glowing eye: a dark socket, a lit iris and a white glint.
void GlowEye(Canvas& c, const Rgba& iris, float slit) {
    const float m = c.width() * 0.5f, r = m * 0.62f;
    c.Glow(m, m, m, iris.WithAlpha(0.55f));
    c.Circle(m, m, r + 5, Palette::kInk.WithAlpha(0.9f));
    c.Fill(
        Area::Around(m, m, r, r), [=](float x, float y) { return Sdf::Circle(x, y, m, m, r); },
        [=](float x, float y) {
            const float d = Sdf::Length(x - m, y - m) / r;
            // Squaring the distance keeps the bright core wide: halfway out the colour has moved
            // only a quarter of the way to the dark one.
            return Rgba::Mix(iris.Lighter(0.55f), iris.Darker(0.25f), d * d);
        });
    if (slit > 0) {
        c.Fill(
            Area::Around(m, m, r, r),
            [=](float x, float y) { return Sdf::Ellipse(x, y, m, m, slit * r, r * 0.85f); },
            Palette::kInk.WithAlpha(0.92f));
    }
    c.Circle(m - r * 0.35f, m - r * 0.38f, r * 0.22f, Rgba(1, 1, 1, 0.9f));
}

// A burst of flame for a gun's mouth.
void Muzzle(Canvas& c) {
    const float m = c.width() * 0.5f;
    c.Glow(m, m, m, Palette::kOrange.WithAlpha(0.8f));
    c.FillPath(Outline::Star(m, m, m * 0.9f, m * 0.38f, 8, 10), Palette::kGold.WithAlpha(0.9f));
    c.FillPath(Outline::Star(m, m, m * 0.55f, m * 0.25f, 8, 32), Rgba::Hex(0xFFF6D0));
    c.Glow(m, m, m * 0.35f, Rgba(1, 1, 1, 1));
}

// ---- golem: a mossy boulder with amber eyes and two stone fists ----

float Boulder(float x, float y, float cx, float cy, float r) {
    // The angle is multiplied by whole numbers only, so the lumps meet without a step where it
    // jumps from pi to -pi. Together the waves change the radius by at most 12.5 percent.
    const float a = std::atan2(y - cy, x - cx);
    const float lumps =
        0.06f * std::sin(a * 3 + 0.7f) + 0.04f * std::sin(a * 7 + 2.1f) + 0.025f * std::sin(a * 13);
    // Slightly wider than tall. The result is only close to a true distance, which is enough for
    // Lit, as it scales the slope to unit length itself.
    return Sdf::Length((x - cx) / 1.04f, (y - cy) / 0.96f) - r * (1 + lumps);
}

Rgba Stone(float x, float y, uint32_t seed) {
    const float n = Noise::Fractal(x / 22, y / 22, 4, seed);
    // Dividing by 3 before the cast gives each block of three by three pixels one value, so specks
    // are small squares and not single dots.
    const float speck = Noise::Hash(static_cast<int>(x / 3), static_cast<int>(y / 3), seed + 1);
    Rgba s = Rgba::Mix(Rgba::Hex(0x6F675E), Rgba::Hex(0xA39686), n);
    return speck > 0.93f ? s.Darker(0.25f) : s;
}

void GolemBody(Canvas& c) {
    // On the 256-pixel canvas r is about 100. With the largest lump and the 1.04 stretch the
    // boulder could reach 117 pixels from the middle, which fits within 128; a larger share than
    // 0.78 soon runs into the edge.
    const float m = c.width() * 0.5f, r = m * 0.78f;
    const Shape body = [=](float x, float y) { return Boulder(x, y, m, m + 4, r); };
    const Area all{0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())};
    DropShadow(c, all, body, 8);
    Lit(
        c, all, body,
        [=](float x, float y) {
            Rgba s = Stone(x, y, 11);
            // Moss grows over the top, thinning out down the sides.
            const float moss = Noise::Fractal(x / 14, y / 14, 3, 12) - (y - m * 0.35f) / (m * 0.9f);
            if (moss > 0.55f) {
                const float g = Noise::Value(x / 5, y / 5, 13);
                s = Rgba::Mix(Rgba::Hex(0x3E7A33), Rgba::Hex(0x78B04A), g);
            }
            return s;
        },
        r * 0.55f, 0.25f);
    // Cracks, darker at the centre of the stroke.
    const std::vector<Outline> cracks = {
        Outline({{m - r * 0.7f, m + r * 0.1f},
                 {m - r * 0.45f, m + r * 0.25f},
                 {m - r * 0.5f, m + r * 0.5f}},
                false),
        Outline({{m + r * 0.55f, m - r * 0.35f},
                 {m + r * 0.35f, m - r * 0.1f},
                 {m + r * 0.5f, m + r * 0.15f}},
                false),
        Outline({{m + r * 0.1f, m + r * 0.55f}, {m + r * 0.25f, m + r * 0.8f}}, false),
    };
    for (const Outline& p : cracks) {
        // The pale copy goes first, lower and to the right, and stays visible beside the dark line
        // as the crack's lit lip.
        c.StrokePath(p.Transformed(m, m, 1, 0, 1.5f, 2), 5, Rgba(1, 1, 1, 0.12f));
        c.StrokePath(p, 4, Palette::kInk.WithAlpha(0.7f));
    }
    // A heavy brow over the eyes and a jagged mouth.
    Outline brow({{m - r * 0.62f, m - r * 0.12f},
                  {m - r * 0.1f, m + r * 0.02f},
                  {m + r * 0.1f, m + r * 0.02f},
                  {m + r * 0.62f, m - r * 0.12f}},
                 false);
    // The brow is built in three layers: a wide shadow six pixels lower, the ridge itself, and a
    // thin light line near its top edge. The shadow has to go first or it would darken the ridge.
    c.StrokePath(brow.Transformed(m, m, 1, 0, 0, 6), 16, Palette::kInk.WithAlpha(0.35f));
    c.StrokePath(brow, 13, Rgba::Hex(0x5E564D));
    c.StrokePath(brow.Transformed(m, m, 1, 0, -1, -3), 4, Rgba::Hex(0xB9AC9A, 0.6f));
    c.FillPath(Outline({{m - r * 0.35f, m + r * 0.42f},
                        {m - r * 0.15f, m + r * 0.35f},
                        {m, m + r * 0.46f},
                        {m + r * 0.15f, m + r * 0.36f},
                        {m + r * 0.35f, m + r * 0.43f},
                        {m + r * 0.2f, m + r * 0.58f},
                        {m - r * 0.2f, m + r * 0.58f}},
                       true),
               Rgba::Hex(0x1A1410));
    // An ember glow inside the mouth, so it must follow the dark shape that it lies within.
    c.FillPath(Outline({{m - r * 0.12f, m + r * 0.5f},
                        {m, m + r * 0.47f},
                        {m + r * 0.12f, m + r * 0.5f},
                        {m, m + r * 0.56f}},
                       true),
               Palette::kOrange.WithAlpha(0.55f));
}

void GolemEye(Canvas& c) {
    GlowEye(c, Rgba::Hex(0xFFB02E), 0.18f);
}

void GolemFist(Canvas& c) {
    const float m = c.width() * 0.5f, r = m * 0.7f;
    // The smallest of the distances joins the palm and four knuckles into one shape, so shadow and
    // shading treat the fist as a single mass. The knuckles stand 0.4 r apart and are 0.52 r wide,
    // so they overlap.
    const Shape fist = [=](float x, float y) {
        float d = Sdf::Box(x, y, m, m + r * 0.12f, r * 0.85f, r * 0.7f, r * 0.4f);
        for (int k = 0; k < 4; ++k) {
            const float kx = m - r * 0.6f + k * r * 0.4f;
            d = std::min(d, Sdf::Circle(x, y, kx, m - r * 0.5f, r * 0.26f));
        }
        return d;
    };
    const Area all{0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())};
    DropShadow(c, all, fist, 5);
    Lit(
        c, all, fist, [](float x, float y) { return Stone(x, y, 21); }, r * 0.45f, 0.3f);
    // The grooves lie at -0.4, 0 and 0.4 of r, midway between the knuckles at -0.6, -0.2, 0.2 and
    // 0.6; change the two loops together.
    for (int k = 0; k < 3; ++k) {
        const float kx = m - r * 0.4f + k * r * 0.4f;
        c.Capsule(kx, m - r * 0.45f, kx, m - r * 0.05f, 1.6f, Palette::kInk.WithAlpha(0.5f));
    }
    c.Capsule(m + r * 0.55f, m + r * 0.2f, m + r * 0.15f, m + r * 0.35f, 2,
              Palette::kInk.WithAlpha(0.45f));
}

// ---- frost: a faceted crystal with orbiting shards and cyan eyes ----

void FrostGlow(Canvas& c) {
    const float m = c.width() * 0.5f;
    c.Glow(m, m, m, Rgba::Hex(0x7FE8FF, 0.55f));
    c.Glow(m, m, m * 0.6f, Rgba::Hex(0xC4F6FF, 0.5f));
}

void FrostBody(Canvas& c) {
    const float m = c.width() * 0.5f, r = m * 0.86f;
    // Six facets around a flat top face, each its own shade of ice.
    std::vector<Outline::Point> rim;
    for (int i = 0; i < 6; ++i) {
        // The corners lie at 30, 90, 150 degrees and so on, which puts one at the very bottom and
        // one at the very top. The factor 0.82 on x makes the gem taller than it is wide.
        const float a = (i * 60 + 30) * kPi / 180;
        rim.push_back({m + std::cos(a) * r * 0.82f, m + std::sin(a) * r});
    }
    Outline gem(rim, true);
    const Shape shape = [&](float x, float y) { return gem.Distance(x, y); };
    DropShadow(c, gem.Bounds(4), shape, 8);
    // One shade for each facet in the order of the corners, which starts at the lower right and
    // goes clockwise on screen. The left facet (2) is the brightest and the right one (5) the
    // darkest, in keeping with the light from the left.
    const float shades[6] = {0.62f, 0.82f, 0.95f, 0.75f, 0.55f, 0.45f};
    for (int i = 0; i < 6; ++i) {
        // The remainder joins the last corner back to the first, closing the ring of facets.
        const Outline::Point a = rim[i], b = rim[(i + 1) % 6];
        Outline facet({{m, m}, a, b}, true);
        const float shade = shades[i];
        c.Fill(
            facet.Bounds(2),
            [&](float x, float y) {
                // Each facet is grown by 0.6 pixels so that neighbours overlap and no dark seam
                // shows between their soft edges. The overlap with the whole gem stops that growth
                // from spilling past the outline.
                return std::max(facet.Distance(x, y) - 0.6f, gem.Distance(x, y));
            },
            [=](float x, float y) {
                const float frost = Noise::Fractal(x / 10, y / 10, 3, 31);
                Rgba ice = Rgba::Mix(Rgba::Hex(0x2F8FC4), Rgba::Hex(0xDDF8FF), shade);
                // Squaring the noise limits the white bloom to its high spots: 0.5 adds only 6
                // percent white.
                return Rgba::Mix(ice, Rgba(1, 1, 1, 1), 0.25f * frost * frost);
            });
    }
    // The inner face, lit from the upper left, and the bright edges between facets.
    Outline face = gem.Transformed(m, m, 0.5f, 0);
    c.Fill(
        face.Bounds(2), [&](float x, float y) { return face.Distance(x, y); },
        [=](float x, float y) {
            // The gradient runs along the diagonal: 0.5 at the middle, 0 where the offsets add up
            // to half of r towards the upper left, and 1 as far the other way. The clamp holds the
            // colours beyond that.
            const float t = std::clamp(((x - m) + (y - m)) / (r) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(Rgba::Hex(0xE8FCFF), Rgba::Hex(0x56B8E6), t);
        });
    for (int i = 0; i < 6; ++i) {
        // Drawn after the inner face, so the edges run across it to the middle instead of stopping
        // at its border.
        c.Capsule(m, m, rim[i].x, rim[i].y, 1.5f, Rgba(1, 1, 1, 0.55f));
    }
    c.StrokePath(gem, 3, Rgba::Hex(0xF0FDFF, 0.9f));
    c.StrokePath(face, 2.5f, Rgba(1, 1, 1, 0.8f));
    c.Glow(m - r * 0.3f, m - r * 0.45f, r * 0.25f, Rgba(1, 1, 1, 0.7f));
}

void FrostEye(Canvas& c) {
    GlowEye(c, Rgba::Hex(0x3FE6FF), 0);
}

void FrostShard(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Outline shard({{w * 0.5f, h * 0.04f},
                   {w * 0.86f, h * 0.5f},
                   {w * 0.5f, h * 0.96f},
                   {w * 0.14f, h * 0.5f}},
                  true);
    c.Glow(w * 0.5f, h * 0.5f, w * 0.5f, Rgba::Hex(0x8FEFFF, 0.5f));
    c.FillPath(shard, Rgba::Hex(0x4FB3E0));
    // Only the left half is laid over the full shard, so the darker right half shows as a second
    // facet. The bright outline comes last and covers where the fills end.
    Outline left({{w * 0.5f, h * 0.04f}, {w * 0.5f, h * 0.96f}, {w * 0.14f, h * 0.5f}}, true);
    c.FillPath(left, Rgba::Hex(0xD8F7FF));
    c.StrokePath(shard, 2, Rgba(1, 1, 1, 0.85f));
}

// ---- voidEye: a dark orb, one great eye that follows the launcher, tentacles below ----

void VoidBody(Canvas& c) {
    const float m = c.width() * 0.5f, r = m * 0.8f;
    c.Glow(m, m, m, Rgba::Hex(0x9A4FE0, 0.5f));
    c.Sphere(m, m, r, Rgba::Hex(0x3A1E5C), 0.7f);
    // Veins of violet light crawling over the surface.
    for (int i = 0; i < 7; ++i) {
        const float a = i * 2 * kPi / 7 + 0.4f;
        std::vector<Outline::Point> pts;
        for (int k = 0; k <= 6; ++k) {
            // The vein starts at 0.62 of the radius and its seventh point lies at 0.62 + 6 * 0.055
            // = 0.95, just inside the rim.
            const float t = 0.62f + k * 0.055f;
            // Sways the angle by up to 0.12 radians along the vein; adding i shifts the wave so
            // the seven veins are not copies of one another.
            const float wob = 0.12f * std::sin(k * 1.7f + i);
            pts.push_back({m + std::cos(a + wob) * r * t, m + std::sin(a + wob) * r * t});
        }
        c.StrokePath(Outline(pts, false), 3, Rgba::Hex(0xC77DFF, 0.55f));
    }
    c.Ring(m, m, r - 2, 3, Rgba::Hex(0xD9A6FF, 0.45f));
    c.Highlight(m, m, r, 0.45f);
}

void VoidEye(Canvas& c) {
    const float m = c.width() * 0.5f, rx = m * 0.92f, ry = m * 0.7f;
    c.Fill(
        Area::Around(m, m, rx + 4, ry + 4),
        [=](float x, float y) { return Sdf::Ellipse(x, y, m, m, rx + 3, ry + 3); }, Palette::kInk);
    c.Fill(
        Area::Around(m, m, rx, ry),
        [=](float x, float y) { return Sdf::Ellipse(x, y, m, m, rx, ry); },
        [=](float x, float y) {
            const float d = Sdf::Length((x - m) / rx, (y - m) / ry);
            return Rgba::Mix(Rgba::Hex(0xFFF7F0), Rgba::Hex(0xD8B8C8), d * d);
        });
    // Blood vessels creeping in from the corners.
    for (int i = 0; i < 6; ++i) {
        const float side = i < 3 ? -1.f : 1.f;
        // Three vessels come from each side, and i % 3 - 1 sets them above, level with and below
        // the middle.
        const float y0 = m + (i % 3 - 1) * ry * 0.35f;
        Outline vein({{m + side * rx * 0.95f, y0},
                      {m + side * rx * 0.7f, y0 + 6},
                      {m + side * rx * 0.52f, y0 - 3}},
                     false);
        c.StrokePath(vein, 1.6f, Rgba::Hex(0xC0304A, 0.7f));
    }
    // The overlap of the eye with everything outside a copy five pixels lower is a thin crescent
    // along the top, which reads as the lid's shadow.
    c.Fill(
        Area::Around(m, m, rx, ry),
        [=](float x, float y) {
            return std::max(Sdf::Ellipse(x, y, m, m, rx, ry),
                            -Sdf::Ellipse(x, y, m, m + 5, rx, ry));
        },
        Palette::kInk.WithAlpha(0.35f));
}

void VoidPupil(Canvas& c) {
    const float m = c.width() * 0.5f, r = m * 0.9f;
    c.Fill(
        Area::Around(m, m, r, r), [=](float x, float y) { return Sdf::Circle(x, y, m, m, r); },
        [=](float x, float y) {
            const float d = Sdf::Length(x - m, y - m) / r;
            const float a = std::atan2(y - m, x - m);
            // A whole number of waves, 18, fits the circle without a seam where the angle wraps
            // round.
            const float streak = 0.5f + 0.5f * std::sin(a * 18);
            Rgba iris = Rgba::Mix(Rgba::Hex(0xFFD23F), Rgba::Hex(0xE0306A), d);
            // The streaks are weighted by d, so they vanish at the middle and are strongest at the
            // iris's edge.
            return Rgba::Mix(iris, iris.Darker(0.4f), streak * 0.35f * d);
        });
    c.Ring(m, m, r - 1, 3, Rgba::Hex(0x3A0A20));
    c.Fill(
        Area::Around(m, m, r * 0.3f, r * 0.7f),
        [=](float x, float y) { return Sdf::Ellipse(x, y, m, m, r * 0.22f, r * 0.62f); },
        Rgba::Hex(0x0A0410));
    c.Circle(m - r * 0.38f, m - r * 0.4f, r * 0.16f, Rgba(1, 1, 1, 0.9f));
}

void VoidTentacle(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Thick at the root (top), curling to a fine tip at the bottom.
    const int steps = 14;
    // Runs from the tip to the root, so each thicker ball lies over the thinner one before it and
    // the tentacle seems to grow out of its root.
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        const float x = w * 0.5f + std::sin(t * 3.2f) * w * 0.16f;
        const float y = h * 0.06f + t * h * 0.86f;
        // On the 64-pixel canvas the radius falls from 20.5 at the root to 5.1 at the tip. The
        // balls stand about 10 pixels apart, and the last two radii add up to 11.3, so they still
        // overlap there; fewer steps or a thinner tip would open gaps.
        const float r = w * (0.32f - 0.24f * t);
        const Rgba tone = Rgba::Mix(Rgba::Hex(0x8E52C8), Rgba::Hex(0x3A1A66), t);
        c.Sphere(x, y, r, tone, 0.35f);
        if (i % 3 == 1 && t < 0.85f) {
            c.Circle(x + r * 0.45f, y, r * 0.28f, Rgba::Hex(0xE6B3FF, 0.8f));
        }
    }
}

// ---- stormBeetle: a metallic shell, crackling antennae and six legs ----

void BeetleShell(Canvas& c) {
    const float m = c.width() * 0.5f, rx = m * 0.74f, ry = m * 0.88f;
    const Shape shell = [=](float x, float y) { return Sdf::Ellipse(x, y, m, m + 6, rx, ry); };
    const Area all{0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())};
    DropShadow(c, all, shell, 8);
    Lit(
        c, all, shell,
        [=](float x, float y) {
            // An oil-on-water sheen that shifts from teal to violet across the shell.
            const float t = 0.5f + 0.5f * std::sin((x - m) * 0.03f + (y - m) * 0.045f);
            Rgba s = Rgba::Mix(Rgba::Hex(0x1D6F8A), Rgba::Hex(0x5A2E9A), t);
            const float spot = Noise::Value(x / 18, y / 18, 41);
            return spot > 0.78f ? s.Lighter(0.18f) : s;
        },
        rx * 0.6f, 1.0f);
    // The split between the wing cases, with gold trim.
    c.Capsule(m, m - ry * 0.6f, m, m + ry * 0.95f, 4, Palette::kInk.WithAlpha(0.8f));
    // The gold lines lie four pixels to either side of the dark split and end a little short of it
    // at both ends.
    c.Capsule(m + 4, m - ry * 0.55f, m + 4, m + ry * 0.9f, 1.5f, Palette::kGold.WithAlpha(0.8f));
    c.Capsule(m - 4, m - ry * 0.55f, m - 4, m + ry * 0.9f, 1.5f, Palette::kGold.WithAlpha(0.8f));
    // A lightning mark on each case.
    for (float side : {-1.f, 1.f}) {
        // Multiplying the x offsets by side, -1 or 1, mirrors one bolt about the middle line, so a
        // change to the points keeps both cases alike.
        Outline bolt({{m + side * rx * 0.45f, m - ry * 0.15f},
                      {m + side * rx * 0.3f, m + ry * 0.2f},
                      {m + side * rx * 0.5f, m + ry * 0.18f},
                      {m + side * rx * 0.35f, m + ry * 0.55f}},
                     false);
        // The wide faint stroke goes under the thin bright one and reads as a glow around it.
        c.StrokePath(bolt, 6, Palette::kGold.WithAlpha(0.3f));
        c.StrokePath(bolt, 3, Rgba::Hex(0xFFF1A0));
    }
}

void BeetleHead(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Shape head = [=](float x, float y) {
        return Sdf::Ellipse(x, y, w * 0.5f, h * 0.52f, w * 0.44f, h * 0.4f);
    };
    Lit(
        c, Area{0, 0, w, h}, head, [](float, float) { return Rgba::Hex(0x1B2C3E); }, w * 0.2f,
        0.9f);
    // Mandibles.
    for (float side : {-1.f, 1.f}) {
        // The root, at 0.18 of the height, lies inside the head, whose top edge there is at about
        // 0.14, so no gap shows; the other two points stand out above it.
        Outline jaw({{w * 0.5f + side * w * 0.12f, h * 0.18f},
                     {w * 0.5f + side * w * 0.26f, h * 0.02f},
                     {w * 0.5f + side * w * 0.06f, h * 0.08f}},
                    true);
        c.FillPath(jaw, Rgba::Hex(0x0D1520));
    }
}

void BeetleEye(Canvas& c) {
    GlowEye(c, Rgba::Hex(0xFFE14A), 0);
}

void BeetleAntenna(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Outline stalk({{w * 0.5f, h * 0.98f},
                   {w * 0.44f, h * 0.7f},
                   {w * 0.52f, h * 0.42f},
                   {w * 0.5f, h * 0.2f}},
                  false);
    c.StrokePath(stalk, 7, Rgba::Hex(0x1B2C3E));
    c.StrokePath(stalk.Transformed(w * 0.5f, h * 0.5f, 1, 0, -1.5f, 0), 2, Rgba::Hex(0x5A8AB0));
    // The charged tip, with a crackle of lightning around it.
    c.Glow(w * 0.5f, h * 0.17f, w * 0.5f, Rgba::Hex(0x9FE8FF, 1.f));
    c.Glow(w * 0.5f, h * 0.17f, w * 0.3f, Rgba::Hex(0xDDF6FF, 1.f));
    c.Circle(w * 0.5f, h * 0.17f, w * 0.13f, Rgba::Hex(0xEFFBFF));
    Outline zap({{w * 0.2f, h * 0.05f},
                 {w * 0.36f, h * 0.15f},
                 {w * 0.28f, h * 0.2f},
                 {w * 0.44f, h * 0.3f}},
                false);
    c.StrokePath(zap, 2.5f, Rgba::Hex(0xFFFFFF, 0.9f));
    // The same spark turned half round the charged tip, which puts its twin on the opposite side
    // without a second list of points.
    c.StrokePath(zap.Transformed(w * 0.5f, h * 0.17f, 1, 180), 2.5f, Rgba::Hex(0xFFFFFF, 0.9f));
}

void BeetleLeg(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Drawn pointing right from the hip on the left: thigh, knee, foot.
    const Outline::Point hip{w * 0.08f, h * 0.5f}, knee{w * 0.55f, h * 0.2f},
        foot{w * 0.94f, h * 0.85f};
    // A shadow for the thigh, three pixels lower; it has to come before the limbs so they cover
    // most of it.
    c.Capsule(hip.x, hip.y + 3, knee.x, knee.y + 3, 8, Palette::kInk.WithAlpha(0.4f));
    c.Capsule(hip.x, hip.y, knee.x, knee.y, 8, Rgba::Hex(0x22384E));
    c.Capsule(knee.x, knee.y, foot.x, foot.y, 5.5f, Rgba::Hex(0x2E4A66));
    c.Capsule(hip.x, hip.y - 2, knee.x, knee.y - 3, 2.2f, Rgba::Hex(0x6F9CC0));
    // Painted last to hide the joint, where two capsules of different thickness meet.
    c.Circle(knee.x, knee.y, 6, Palette::kGold);
}

// ---- mech: a hovering gun platform with a main barrel, side guns and a warning lamp ----

Rgba Steel(float x, float y) {
    // The noise is stretched along x, 30 pixels against 8 along y, so it forms level streaks like
    // brushed metal.
    const float n = Noise::Fractal(x / 30, y / 8, 2, 51);
    return Rgba::Mix(Rgba::Hex(0x6D7C8E), Rgba::Hex(0xA8B6C6), n);
}

void MechHull(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w * 0.5f, cy = h * 0.5f;
    // Joins a rounded box with a circle set a little higher, the dome. On the 208-pixel height the
    // dome's top comes within about two pixels of the canvas edge, so it cannot grow much without
    // being cut.
    const Shape hull = [=](float x, float y) {
        return std::min(Sdf::Box(x, y, cx, cy, w * 0.42f, h * 0.3f, h * 0.16f),
                        Sdf::Circle(x, y, cx, cy - h * 0.12f, w * 0.3f));
    };
    DropShadow(c, Area{0, 0, w, h}, hull, 8);
    Lit(c, Area{0, 0, w, h}, hull, Steel, h * 0.16f, 0.9f);
    // Armour plates and rivets.
    c.Capsule(cx - w * 0.38f, cy + h * 0.08f, cx + w * 0.38f, cy + h * 0.08f, 1.8f,
              Palette::kInk.WithAlpha(0.5f));
    for (float side : {-1.f, 1.f}) {
        c.Capsule(cx + side * w * 0.2f, cy - h * 0.3f, cx + side * w * 0.2f, cy + h * 0.28f, 1.5f,
                  Palette::kInk.WithAlpha(0.4f));
        for (int k = 0; k < 3; ++k) {
            // Three rivets on each side, 0.14 of the height apart; the dark disc goes first and
            // shows past the lower right as a shadow.
            const float rx = cx + side * w * 0.34f, ry = cy - h * 0.12f + k * h * 0.14f;
            c.Circle(rx + 1, ry + 1.5f, 4, Palette::kInk.WithAlpha(0.4f));
            c.Circle(rx, ry, 3.4f, Rgba::Hex(0xD8E2EC));
        }
    }
    // The visor band the eye looks out of.
    c.Fill(
        Area{cx - w * 0.3f, cy - h * 0.2f, cx + w * 0.3f, cy + h * 0.06f},
        [=](float x, float y) {
            // The corner radius equals the half height, so the ends of the band are full half
            // circles.
            return Sdf::Box(x, y, cx, cy - h * 0.07f, w * 0.26f, h * 0.1f, h * 0.1f);
        },
        Rgba::Hex(0x101A26));
    c.Fill(
        Area{cx - w * 0.3f, cy + h * 0.15f, cx + w * 0.3f, cy + h * 0.3f},
        [=](float x, float y) {
            return Sdf::Box(x, y, cx, cy + h * 0.22f, w * 0.16f, h * 0.035f, 3);
        },
        [=](float x, float) {
            // Warning stripes, nine pixels of gold and nine of black. They are counted from the
            // canvas's left edge, not from the hull's middle, so a change of width shifts them on
            // the hull.
            return std::fmod(x, 18.f) < 9 ? Palette::kGold : Rgba::Hex(0x1A1A1A);
        });
}

void MechEye(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Glow(w * 0.5f, h * 0.5f, w * 0.5f, Rgba::Hex(0xFF4A3A, 0.5f));
    c.Fill(
        Area{0, 0, w, h},
        [=](float x, float y) {
            return Sdf::Box(x, y, w * 0.5f, h * 0.5f, w * 0.4f, h * 0.22f, h * 0.22f);
        },
        [=](float x, float) {
            // Zero at the middle and 1 at the two ends, so the lamp is palest at its centre and
            // reddens sideways.
            const float t = std::fabs(x - w * 0.5f) / (w * 0.4f);
            return Rgba::Mix(Rgba::Hex(0xFFE0C0), Rgba::Hex(0xE8302A), t);
        });
}

void MechBarrel(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w * 0.5f;
    const Shape barrel = [=](float x, float y) {
        return Sdf::Box(x, y, cx, h * 0.5f, w * 0.22f, h * 0.46f, w * 0.08f);
    };
    // The bulge, 0.2 of the width, is nearly the barrel's half-width of 0.22, so the shading
    // curves almost to the middle line and the barrel looks round.
    Lit(c, Area{0, 0, w, h}, barrel, Steel, w * 0.2f, 1.0f);
    for (float y : {h * 0.3f, h * 0.82f}) {
        c.Fill(
            Area{cx - w * 0.3f, y - 10, cx + w * 0.3f, y + 10},
            [=](float x, float yy) { return Sdf::Box(x, yy, cx, y, w * 0.27f, 6, 3); },
            Rgba::Hex(0x3A4656));
    }
    // The bore's opening is near the bottom of the picture, so the barrel is drawn pointing down.
    c.Fill(
        Area{cx - w * 0.2f, h * 0.88f, cx + w * 0.2f, h},
        [=](float x, float y) { return Sdf::Ellipse(x, y, cx, h * 0.94f, w * 0.14f, h * 0.03f); },
        Palette::kInk);
}

void MechGun(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w * 0.5f;
    // The round mount and the barrel overlap, from 0.36 of the height to the mount's lower edge,
    // so they join into one shape that Lit shades without a seam.
    const Shape pod = [=](float x, float y) {
        return std::min(Sdf::Circle(x, y, cx, h * 0.32f, w * 0.38f),
                        Sdf::Box(x, y, cx, h * 0.66f, w * 0.14f, h * 0.3f, 4));
    };
    Lit(
        c, Area{0, 0, w, h}, pod, [](float x, float y) { return Steel(x, y).Darker(0.15f); },
        w * 0.22f, 0.9f);
    c.Ring(cx, h * 0.32f, w * 0.24f, 3, Palette::kGold.WithAlpha(0.8f));
    c.Circle(cx, h * 0.32f, w * 0.1f, Rgba::Hex(0x101A26));
}

void MechLamp(Canvas& c) {
    const float m = c.width() * 0.5f;
    c.Glow(m, m, m, Rgba::Hex(0xFF3030, 0.8f));
    c.Sphere(m, m, m * 0.4f, Rgba::Hex(0xFF4038), 1.4f);
}

void MechThrust(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Fill(
        Area{0, 0, w, h},
        [=](float x, float y) {
            return Sdf::Ellipse(x, y, w * 0.5f, h * 0.4f, w * 0.46f, h * 0.38f);
        },
        [=](float x, float y) {
            const float d = Sdf::Length((x - w * 0.5f) / (w * 0.46f), (y - h * 0.4f) / (h * 0.38f));
            // The alpha falls to zero at the edge, 0.64 halfway out, so the flame has no outline
            // even though the shape it fills is a plain ellipse.
            return Rgba::Mix(Rgba::Hex(0xB8F4FF), Rgba::Hex(0x2BB3B1), d)
                .WithAlpha(0.85f * (1 - d * d));
        });
}

// ---- imp: a small horned gunner, the minion of the pop-ups ----

void ImpBody(Canvas& c) {
    const float m = c.width() * 0.5f, r = m * 0.66f;
    // The horns are painted before the body, and both corners of their base lie inside its circle,
    // so the body covers them and the horns seem to grow from the head.
    for (float side : {-1.f, 1.f}) {
        Outline horn({{m + side * r * 0.35f, m - r * 0.7f},
                      {m + side * r * 0.95f, m - r * 1.35f},
                      {m + side * r * 0.75f, m - r * 0.55f}},
                     true);
        c.FillPath(horn, Rgba::Hex(0xF3E2C0), 1.5f);
        c.StrokePath(horn, 2, Rgba::Hex(0x8A6A40));
    }
    c.Soft(
        Area::Around(m + 3, m + 8, r + 10, r + 10),
        [=](float x, float y) { return Sdf::Circle(x, y, m + 3, m + 8, r); },
        Palette::kInk.WithAlpha(0.45f), 6);
    c.Sphere(m, m + 4, r, Rgba::Hex(0xE2502F), 0.8f);
    c.Fill(
        Area::Around(m, m + r * 0.5f, r * 0.6f, r * 0.4f),
        [=](float x, float y) { return Sdf::Ellipse(x, y, m, m + r * 0.55f, r * 0.5f, r * 0.32f); },
        Rgba::Hex(0xF7A868, 0.9f));
    Outline grin({{m - r * 0.3f, m + r * 0.28f}, {m, m + r * 0.42f}, {m + r * 0.3f, m + r * 0.28f}},
                 false);
    c.StrokePath(grin, 3, Rgba::Hex(0x3A0E08));
    c.Highlight(m, m + 4, r, 0.6f);
}

void ImpEye(Canvas& c) {
    GlowEye(c, Rgba::Hex(0xFFF05A), 0.3f);
}

void ImpGun(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w * 0.5f;
    const Shape gun = [=](float x, float y) {
        return std::min(Sdf::Box(x, y, cx, h * 0.62f, w * 0.16f, h * 0.34f, 5),
                        Sdf::Circle(x, y, cx, h * 0.26f, w * 0.3f));
    };
    Lit(
        c, Area{0, 0, w, h}, gun, [](float, float) { return Rgba::Hex(0x4A5666); }, w * 0.2f, 1.0f);
    c.Ring(cx, h * 0.26f, w * 0.2f, 3, Palette::kOrange);
}

// One part of a look: the end of its picture name, its size in pixels and its painter. The painter
// is a plain function pointer, so it can carry no values of its own; that is why every eye has its
// own small function around GlowEye.
struct Picture {
    const char* part;
    int width, height;
    void (*paint)(Canvas&);
};
// The look is the exact text that DrawLook compares with, capitals included.
struct LookPictures {
    const char* look;
    std::vector<Picture> pictures;
};

// Built on the first call and kept until the program ends, so the reference stays good. It is the
// only list of looks: a new row is enough for both Looks and DrawLook to know it. Within a row the
// order is the order in which pictures reach the sink.
const std::vector<LookPictures>& Table() {
    static const std::vector<LookPictures> table = {
        {"golem",
         {{"body", 256, 256, GolemBody}, {"eye", 64, 64, GolemEye}, {"fist", 128, 128, GolemFist}}},
        {"frost",
         {{"glow", 128, 128, FrostGlow},
          {"body", 256, 256, FrostBody},
          {"eye", 64, 64, FrostEye},
          {"shard", 64, 96, FrostShard}}},
        {"voidEye",
         {{"tentacle", 64, 160, VoidTentacle},
          {"body", 256, 256, VoidBody},
          {"eye", 192, 144, VoidEye},
          {"pupil", 96, 96, VoidPupil}}},
        {"stormBeetle",
         {{"leg", 128, 72, BeetleLeg},
          {"antenna", 64, 128, BeetleAntenna},
          {"shell", 256, 256, BeetleShell},
          {"head", 128, 96, BeetleHead},
          {"eye", 48, 48, BeetleEye}}},
        {"mech",
         {{"thrust", 128, 96, MechThrust},
          {"barrel", 96, 192, MechBarrel},
          {"gun", 96, 128, MechGun},
          {"hull", 256, 208, MechHull},
          {"eye", 128, 48, MechEye},
          {"lamp", 64, 64, MechLamp},
          {"muzzle", 96, 96, Muzzle}}},
        {"imp",
         {{"body", 128, 128, ImpBody},
          {"eye", 48, 48, ImpEye},
          {"gun", 64, 96, ImpGun},
          {"muzzle", 64, 64, Muzzle}}},
    };
    return table;
}

// White where the picture is seen, as seen.
Image Silhouette(const Image& picture) {
    Image out = picture;
    for (Color& p : out.pixels) {
        // Keeps each pixel's alpha, so soft edges and glows stay as faint as in the picture and
        // only the colour is replaced.
        p = Color{255, 255, 255, p.a};
    }
    return out;
}
}  // namespace

// Gives the looks in table order.
std::vector<std::string> BossArt::Looks() {
    std::vector<std::string> out;
    for (const LookPictures& row : Table()) {
        out.push_back(row.look);
    }
    return out;
}

// The common start of the look's picture names. An on-demand job in ArtWorkshop covers pictures
// named after it with an underscore and a part, so the job for a look has to carry this same name.
std::string BossArt::JobName(const std::string& look) {
    return "boss_" + look;
}

// Paints and hands over every part of one look, for example boss_golem_body_flash and then
// boss_golem_body. A look that is not in the table matches no row, so the sink is never called and
// no error is raised.
void BossArt::DrawLook(const std::string& look, const ArtSink& sink) {
    for (const LookPictures& row : Table()) {
        if (look != row.look) continue;
        for (const Picture& p : row.pictures) {
            Canvas c(p.width, p.height);
            p.paint(c);
            Image image = c.ToImage();
            const std::string name = JobName(look) + "_" + p.part;
            // The silhouette has to be made first, because the next line moves the image away.
            sink(name + "_flash", Silhouette(image));
            sink(name, std::move(image));
        }
    }
}

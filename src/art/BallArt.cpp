/*
 * Paints the ball pictures with signed-distance shapes, where a negative distance means inside,
 * and passes each one to a sink under a fixed name. Draw is the way in: it makes a fresh square
 * canvas for a picture, runs one painter on it and hands over the finished image, so painters
 * share no canvas. Within a painter the order of calls is the order of layers. Most start with a
 * shaded sphere, add their mark and end with a highlight, so that the gloss lies over the mark.
 * SymbolDistance supplies the colour symbols to three of the painters and is public, so the same
 * shapes can be drawn elsewhere.
 */
#include "art/BallArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Noise.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// With a size of 104 the centre is 52, and the radius of 50 leaves two pixels on each side for the
// soft edge.
constexpr float kCenter = BallArt::kSize * 0.5f;
constexpr float kRadius = 50.f;
constexpr float kPi = 3.14159265f;

Canvas NewBall() {
    return Canvas(BallArt::kSize, BallArt::kSize);
}

// The symbol sits a little sunk into the ball: a darker copy below it reads as depth.
void Symbol(Canvas& c, int index, const Rgba& base, const Rgba& color, float size) {
    // Builds the distance function for a copy moved down by dy. The inner function must copy what
    // it uses, because dy is gone once this one returns.
    auto at = [&](float dy) {
        return [=](float x, float y) {
            return BallArt::SymbolDistance(index, x, y, kCenter, kCenter + dy, size);
        };
    };
    // Leaves room around the symbol for the shifted copy too: for a symbol of size 21 the area
    // reaches 27.3 pixels each way.
    Area area = Area::Around(kCenter, kCenter, size * 1.3f, size * 1.3f);
    // The dark copy goes first, so the symbol covers it except for a sliver of about two pixels
    // along its lower edges.
    c.Fill(area, at(2.f), base.Darker(0.55f).WithAlpha(0.55f));
    c.Fill(area, at(0.f), color);
}

void ColourBall(Canvas& c, int index) {
    const Rgba base = Palette::kBall[index];
    c.Sphere(kCenter, kCenter, kRadius, base);
    // The symbol is 50 * 0.42 = 21 pixels in size and goes on before the highlight, so it looks
    // printed on the ball and not laid over the gloss.
    Symbol(c, index, base, Rgba(1, 1, 1, 0.94f), kRadius * 0.42f);
    c.Highlight(kCenter, kCenter, kRadius, 0.9f);
}

// The high-contrast set: flat, saturated colours set far apart in lightness, a black rim
// that parts each ball from its neighbours, and a large symbol in black or white, whichever
// stands out more, with a rim of the other.
constexpr Rgba kHighContrast[6] = {
    Rgba::Hex(0xE8101E),  // red
    Rgba::Hex(0xFFE600),  // yellow
    Rgba::Hex(0x00A86B),  // green
    Rgba::Hex(0x1040FF),  // blue
    Rgba::Hex(0xD030D0),  // purple
    Rgba::Hex(0xFF9020),  // orange
};
// Read with the same index as kHighContrast, so the two lists must keep the same order: yellow (1)
// and orange (5) take a black symbol with a white rim, the other four a white one with a black
// rim.
constexpr bool kDarkSymbol[6] = {false, true, false, false, false, true};

void HighContrastBall(Canvas& c, int index) {
    const Rgba base = kHighContrast[index];
    c.Circle(kCenter, kCenter, kRadius, Rgba::Hex(0x000000));
    // The smaller disc leaves six pixels of the black one showing, which is the rim.
    c.Circle(kCenter, kCenter, kRadius - 6, base);
    const Rgba symbol = kDarkSymbol[index] ? Rgba::Hex(0x000000) : Palette::kWhite;
    const Rgba rim = kDarkSymbol[index] ? Palette::kWhite : Rgba::Hex(0x000000);
    const float size = kRadius * 0.5f;
    auto shape = [=](float x, float y) {
        return BallArt::SymbolDistance(index, x, y, kCenter, kCenter, size);
    };
    Area area = Area::Around(kCenter, kCenter, size * 1.4f, size * 1.4f);
    // Taking 3 from the distance moves the edge out by three pixels all round. The grown shape is
    // filled first and the symbol over it, so only a three-pixel outline stays visible. The area
    // is wider than for a plain symbol to make room for it.
    c.Fill(
        area, [&](float x, float y) { return shape(x, y) - 3.f; }, rim);
    c.Fill(area, shape, symbol);
}

void Pusher(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Palette::kSteel, 1.3f);
    c.Ring(kCenter, kCenter, kRadius * 0.86f, 3.f, Palette::kInk.WithAlpha(0.25f));
    // Two chevrons pointing the way the pusher shoves.
    for (int i = 0; i < 2; ++i) {
        // The chevrons sit at y = 38 and y = 60. Their middle point is 18 pixels above their ends,
        // and canvas y grows downwards, so they point up.
        float y = kCenter - 14.f + i * 22.f;
        Outline chevron({{kCenter - 20, y + 12}, {kCenter, y - 6}, {kCenter + 20, y + 12}}, false);
        c.StrokePath(chevron.Transformed(kCenter, kCenter, 1, 0, 0, 2), 10,
                     Palette::kInk.WithAlpha(0.4f));
        c.StrokePath(chevron, 9, Rgba::Hex(0x28323E));
    }
    c.Highlight(kCenter, kCenter, kRadius);
}

// In a chain a bomb must be as big as its neighbours, so its cap and fuse sit inside the
// ball's circle rather than on top of a smaller body as in the item pictures.
void Bomb(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0x2B3340), 1.2f);
    c.Ring(kCenter, kCenter, kRadius * 0.8f, 5, Palette::kBall[0].WithAlpha(0.75f));
    const float capX = kCenter + 27, capY = kCenter - 27;
    c.Fill(
        Area::Around(capX, capY, 14, 14),
        [=](float x, float y) {
            // Turns the pixel by 45 degrees into the cap's own axes. A step up and to the right,
            // such as (0.7071, -0.7071), becomes (1, 0), so the cap's longer half, 10, points away
            // from the ball's centre and its shorter half, 7, lies across.
            float dx = x - capX, dy = y - capY, k = 0.7071f;
            return Sdf::Box(dx * k - dy * k, dx * k + dy * k, 0, 0, 10, 7, 2);
        },
        [=](float x, float) {
            // Runs from light at the cap's left to dark at its right, over 20 pixels. The clamp is
            // needed because the turned box reaches further than 10 pixels from its middle.
            return Rgba::Mix(Palette::kSteel.Lighter(0.3f), Palette::kSteel.Darker(0.4f),
                             std::clamp((x - capX + 10) / 20.f, 0.f, 1.f));
        });
    Outline fuse({{capX + 3, capY - 3}, {capX + 8, capY - 12}, {capX + 15, capY - 13}}, false);
    c.StrokePath(fuse, 4, Rgba::Hex(0xB08850));
    Glyphs::Sparkle(c, capX + 16, capY - 13, 13, Palette::kGold);
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Fire(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0xE2462A), 1.f);
    c.Glow(kCenter, kCenter + 8, kRadius * 0.9f, Rgba::Hex(0xFFB13B).WithAlpha(0.6f));
    Glyphs::Flame(c, kCenter, kCenter + 4, kRadius * 0.62f);
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Ultimate(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0x5A2BB8), 1.2f);
    // Rays of light from the core.
    c.Fill(
        Area::Around(kCenter, kCenter, kRadius, kRadius),
        [](float x, float y) { return Sdf::Circle(x, y, kCenter, kCenter, kRadius * 0.96f); },
        [](float x, float y) {
            float a = std::atan2(y - kCenter, x - kCenter);
            // The cosine of four times the angle peaks in size every 45 degrees, which gives eight
            // rays. The sixth power narrows them: 11.25 degrees off a peak the cosine is 0.707 and
            // the ray is down to 0.125.
            float ray = std::pow(std::fabs(std::cos(a * 4.f)), 6.f);
            float d = Sdf::Length(x - kCenter, y - kCenter) / kRadius;
            // The factor 1 - d fades the rays out towards the rim, so they do not end in a hard
            // edge.
            return Rgba::Hex(0xFFD86B, ray * (1.f - d) * 0.9f);
        });
    c.Glow(kCenter, kCenter, kRadius * 0.8f, Rgba::Hex(0xFFE9A8).WithAlpha(0.85f));
    c.FillPath(Outline::Star(kCenter, kCenter, kRadius * 0.5f, kRadius * 0.24f, 5), Palette::kWhite,
               1.5f);
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Laser(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0x23364F), 1.2f);
    const Rgba beam = Rgba::Hex(0xFF3355);
    c.Ring(kCenter, kCenter, kRadius * 0.5f, 5, beam.WithAlpha(0.9f));
    c.Fill(
        Area::Around(kCenter, kCenter, kRadius, 10),
        [](float x, float y) {
            // The larger of two distances is the overlap of the shapes: a band four pixels to each
            // side of the middle line, cut off by a circle of radius 46 so the beam stays on the
            // ball.
            return std::max(std::fabs(y - kCenter) - 4.f,
                            Sdf::Circle(x, y, kCenter, kCenter, kRadius * 0.92f));
        },
        [&](float x, float) {
            // The beam is opaque at the centre and thins towards the rim: halfway out, fade is 0.5
            // and the alpha 0.7.
            float fade = 1.f - std::fabs(x - kCenter) / kRadius;
            return beam.Lighter(0.3f).WithAlpha(0.4f + 0.6f * fade);
        });
    // These ticks run from 16 to 34 pixels from the centre and so cross the ring, which lies at
    // 25.
    c.Capsule(kCenter, kCenter - 34, kCenter, kCenter - 16, 3, beam);
    c.Capsule(kCenter, kCenter + 16, kCenter, kCenter + 34, 3, beam);
    c.Circle(kCenter, kCenter, 6, Palette::kWhite);
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Arrow(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Palette::kTeal, 1.f);
    Glyphs::ArrowUp(c, kCenter, kCenter + 2, kRadius * 0.62f, Palette::kWhite);
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Thunder(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0x3446C8), 1.f);
    c.Glow(kCenter, kCenter, kRadius * 0.9f, Rgba::Hex(0x9FB6FF).WithAlpha(0.45f));
    Glyphs::Lightning(c, kCenter, kCenter, kRadius * 0.7f, Rgba::Hex(0xFFE45C));
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Hidden(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0x8C96A3), 0.9f);
    Glyphs::Question(c, kCenter, kCenter - 4, kRadius * 0.62f, Palette::kWhite);
    c.Highlight(kCenter, kCenter, kRadius, 0.8f);
}

void Black(Canvas& c) {
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0x1A1724), 1.4f);
    // A cold violet rim keeps it visible on the dark field.
    c.Fill(
        Area::Around(kCenter, kCenter, kRadius, kRadius),
        [](float x, float y) { return Sdf::Circle(x, y, kCenter, kCenter, kRadius); },
        [](float x, float y) {
            float d = Sdf::Length(x - kCenter, y - kCenter) / kRadius;
            // Two ramps multiplied: one grows from 0.72 of the radius to the rim, the other from
            // half a radius above the centre to 0.4 of a radius below it. The violet is therefore
            // full along the lower rim and missing at the top.
            float rim = Sdf::Smoothstep(0.72f, 1.f, d) *
                        Sdf::Smoothstep(-0.2f, 0.7f, (y - kCenter) / kRadius + 0.3f);
            return Rgba::Hex(0x9D7BFF, rim * 0.8f);
        });
    c.Highlight(kCenter, kCenter, kRadius, 0.5f);
}

void Ghost(Canvas& c) {
    // The body is only 0.55 opaque, so what lies behind it shows through; the face is painted
    // denser to stay readable.
    c.Sphere(kCenter, kCenter, kRadius, Rgba::Hex(0xE6E1FF, 0.55f), 0.8f);
    const Rgba eye = Rgba::Hex(0x2A2148, 0.85f);
    c.Fill(
        Area::Around(kCenter - 15, kCenter - 6, 9, 13),
        [](float x, float y) { return Sdf::Ellipse(x, y, kCenter - 15, kCenter - 6, 7, 11); }, eye);
    c.Fill(
        Area::Around(kCenter + 15, kCenter - 6, 9, 13),
        [](float x, float y) { return Sdf::Ellipse(x, y, kCenter + 15, kCenter - 6, 7, 11); }, eye);
    c.Fill(
        Area::Around(kCenter, kCenter + 18, 9, 9),
        [](float x, float y) { return Sdf::Ellipse(x, y, kCenter, kCenter + 18, 7, 8); }, eye);
    // Both glints sit two pixels right of and four above the middle of their eye, not mirrored, as
    // if lit by one light.
    c.Circle(kCenter - 13, kCenter - 10, 2.5f, Rgba(1, 1, 1, 0.9f));
    c.Circle(kCenter + 17, kCenter - 10, 2.5f, Rgba(1, 1, 1, 0.9f));
    c.Highlight(kCenter, kCenter, kRadius, 0.7f);
}

void BombTime(Canvas& c) {
    // Starts from the finished bomb, highlight included, so a change to Bomb changes this picture
    // too. The clock goes on top of the gloss.
    Bomb(c);
    Glyphs::Clock(c, kCenter - 3, kCenter + 4, kRadius * 0.46f);
}

void Stone(Canvas& c) {
    const Rgba base = Palette::kStone;
    // Very little gloss here and no highlight at the end, so the ball looks dull beside the
    // others.
    c.Sphere(kCenter, kCenter, kRadius, base, 0.15f);
    // Grain and darker pits over the shading.
    c.Fill(
        Area::Around(kCenter, kCenter, kRadius, kRadius),
        [](float x, float y) { return Sdf::Circle(x, y, kCenter, kCenter, kRadius); },
        [](float x, float y) {
            float n = Noise::Fractal(x / 14.f, y / 14.f, 4, 7);
            float pits = Sdf::Smoothstep(0.58f, 0.7f, Noise::Value(x / 7.f, y / 7.f, 11));
            float dark = std::clamp((0.5f - n) * 1.4f + pits * 0.35f, 0.f, 0.6f);
            float light = std::clamp((n - 0.55f) * 1.2f, 0.f, 0.3f);
            // A pixel gets either a light or a dark tint, and light wins: at n = 0.75 it is white
            // at 0.24 and a pit there is ignored, while at n = 0.4 the dark is 0.14, or 0.49 in a
            // full pit.
            return light > 0 ? Rgba(1, 1, 1, light) : Rgba(0.08f, 0.06f, 0.04f, dark);
        });
    Outline crack({{kCenter - 30, kCenter - 18},
                   {kCenter - 14, kCenter - 10},
                   {kCenter - 8, kCenter + 4},
                   {kCenter + 6, kCenter + 10},
                   {kCenter + 24, kCenter + 28}},
                  false);
    // The pale copy, moved one pixel right and 1.5 down, shows beside the dark line as a lit lip
    // and gives the crack depth.
    c.StrokePath(crack.Transformed(kCenter, kCenter, 1, 0, 1, 1.5f), 3.5f, Rgba(1, 1, 1, 0.18f));
    c.StrokePath(crack, 3, Rgba::Hex(0x2E2822, 0.8f));
    // Starts at the crack's third point so that the two lines join; move both together.
    Outline branch({{kCenter - 8, kCenter + 4}, {kCenter - 18, kCenter + 22}}, false);
    c.StrokePath(branch, 2.2f, Rgba::Hex(0x2E2822, 0.7f));
}

void GuideBall(Canvas& c) {
    // The outer glow has a radius of 52, just reaching the middle of each picture edge, while the
    // ball itself is only 31.
    c.Glow(kCenter, kCenter, kRadius + 2, Rgba::Hex(0xBFF6FF).WithAlpha(0.75f));
    c.Sphere(kCenter, kCenter, kRadius * 0.62f, Rgba::Hex(0xF2FCFF), 1.f);
    c.Glow(kCenter, kCenter, kRadius * 0.62f, Rgba(1, 1, 1, 0.6f));
}

void Multicolor(Canvas& c) {
    Glyphs::RainbowBall(c, kCenter, kCenter, kRadius);
}

void ColourChanger(Canvas& c, int index) {
    Glyphs::PaintBall(c, kCenter, kCenter, kRadius, Palette::kBall[index]);
    // The target colour's own symbol, so the changer tells its colour without hue too.
    c.Circle(kCenter, kCenter, kRadius * 0.36f, Rgba(1, 1, 1, 0.92f));
    // The symbol takes the ball's colour instead of white, since it lies on the pale disc.
    Symbol(c, index, Palette::kBall[index], Palette::kBall[index], kRadius * 0.24f);
}
}  // namespace

namespace {
// A heart with its point down, about two units across, centred on the origin (canvas y down).
Outline HeartPath() {
    std::vector<Outline::Point> points;
    constexpr int kSteps = 48;
    // Stops one step short of a full turn, because the closed outline joins the last point to the
    // first.
    for (int i = 0; i < kSteps; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / kSteps;
        float x = 16 * std::pow(std::sin(t), 3.f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve is 16 wide to each side and runs from 17 below zero to about 12 above. The
        // shift by 2.5 centres it and the divisions bring it to about one unit. The minus sign
        // turns it for a canvas whose y grows downwards: the tip, at y = -17, lands at +0.97.
        points.push_back({x / 16.f, -(y + 2.5f) / 15.f});
    }
    return Outline(std::move(points), true);
}
}  // namespace

// Returns the distance in pixels, negative inside, for a symbol of size s about (cx, cy); s must
// not be zero, as some cases divide by it. The outline shapes are kept at unit size and built on
// first use, which C++ does once even if several threads arrive together. An index outside 0 to 4
// gives the plus.
float BallArt::SymbolDistance(int index, float x, float y, float cx, float cy, float s) {
    // Six shapes that no turn makes alike: a thick ring, a triangle, a square, a heart, a
    // star and a plus. The ball's art is never drawn turned, but a player may tilt the screen.
    switch (index) {
        case 0:
            return Sdf::Ring(x, y, cx, cy, s * 0.56f, s * 0.5f);
        case 1: {
            static const Outline tri = Outline::Regular(0, 0, 1.f, 3, 0);
            // The point is scaled down to the unit triangle and the distance scaled back up to
            // pixels, so edges stay equally sharp at any size. Taking off s * 0.1 swells the shape
            // and rounds its corners; the shift moves it down, by 2.9 pixels at size 21.
            return tri.Distance((x - cx) / s, (y - cy - s * 0.14f) / s) * s - s * 0.1f;
        }
        case 2:
            return Sdf::Box(x, y, cx, cy, s * 0.62f, s * 0.62f, s * 0.14f);
        case 3: {
            static const Outline heart = HeartPath();
            const float k = s * 0.82f;
            return heart.Distance((x - cx) / k, (y - cy) / k) * k - s * 0.04f;
        }
        case 4: {
            static const Outline star = Outline::Star(0, 0, 1.1f, 0.5f, 5, 0);
            return star.Distance((x - cx) / s, (y - cy - s * 0.06f) / s) * s - s * 0.06f;
        }
        default: {
            float bar = s * 0.27f, arm = s * 0.86f;
            return std::min(Sdf::Box(x, y, cx, cy, arm, bar, s * 0.1f),
                            Sdf::Box(x, y, cx, cy, bar, arm, s * 0.1f));
        }
    }
}

void BallArt::Draw(const ArtSink& sink) {
    // Runs one painter on its own empty canvas, so nothing carries over from one picture to the
    // next.
    auto make = [&](const std::string& name, auto&& paint) {
        Canvas c = NewBall();
        paint(c);
        sink(name, c.ToImage());
    };
    // The limit of six must match the colour tables indexed here, and the number in the name is
    // the colour's index. With the 14 pictures below, the loop's 18 make 32.
    for (int i = 0; i < 6; ++i) {
        make("ball_" + std::to_string(i), [i](Canvas& c) { ColourBall(c, i); });
        make("ball_color_" + std::to_string(i), [i](Canvas& c) { ColourChanger(c, i); });
        make("ball_hc_" + std::to_string(i), [i](Canvas& c) { HighContrastBall(c, i); });
    }
    make("ball_pusher", Pusher);
    make("ball_multicolor", Multicolor);
    make("ball_bomb", Bomb);
    make("ball_fire", Fire);
    make("ball_ultimate", Ultimate);
    make("ball_laser", Laser);
    make("ball_arrow", Arrow);
    make("ball_thunder", Thunder);
    make("ball_hidden", Hidden);
    make("ball_black", Black);
    make("ball_ghost", Ghost);
    make("ball_bombtime", BombTime);
    make("ball_stone", Stone);
    make("ball_trace", GuideBall);
}

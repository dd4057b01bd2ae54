/*
 * Paints the launcher as layers that share one placement: fins, dome and ball cup in one picture,
 * barrel and halo in others, then a frost crust, with a muzzle flash on a canvas of its own. A
 * table of colours and flags drives the first three painters, so the grades differ by data and a
 * few flag tests. Those painters and the frost take their centre from the canvas and their sizes
 * from fixed pixel constants, which makes pictures of equal size line up when stacked.
 */
#include "art/LauncherSkinArt.h"

#include <cmath>
#include <string>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Outline.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
constexpr float kPi = 3.14159265f;

// What tells the grades apart at a glance: teal and gold for the first, cold steel with twin
// blue rings for the second, gold with crystal fins for the third.
struct Skin {
    Rgba fin, finDark;
    Rgba barrelLight, barrelDark;
    Rgba band, bandDark;
    Rgba dome, rim, rimDark, rivet;
    Rgba cupDeep, cupLight, cupRing;
    Rgba glow;
    bool twinRings = false;
    bool crystals = false;
};

// Values fill Skin by position, so a new field has to go into each row at the same place. The
// first row stops after the glow colour and leaves both flags at their default, false.
const Skin kSkins[LauncherSkinArt::kGrades] = {
    {Palette::kTeal, Palette::kTealDark.Darker(0.3f), Palette::kAqua,
     Palette::kTealDark.Darker(0.45f), Rgba::Hex(0xFFE7A0), Palette::kGoldDark.Darker(0.2f),
     Palette::kTeal, Palette::kGold, Palette::kGoldDark.WithAlpha(0.7f), Palette::kAqua,
     Rgba::Hex(0x06141C), Rgba::Hex(0x1A5562), Palette::kAqua.WithAlpha(0.6f),
     Palette::kAqua.WithAlpha(0.7f)},
    {Rgba::Hex(0x8C9AAE), Rgba::Hex(0x2E3848), Rgba::Hex(0xE4ECF6), Rgba::Hex(0x3A4656),
     Rgba::Hex(0xB8D4FF), Rgba::Hex(0x2D5DA8), Rgba::Hex(0x6E7F96), Rgba::Hex(0x5FA0FF),
     Rgba::Hex(0x1E3F78, 0.8f), Rgba::Hex(0xDCEBFF), Rgba::Hex(0x050B18), Rgba::Hex(0x1B3766),
     Rgba::Hex(0x7FB6FF, 0.7f), Rgba::Hex(0x6FA8FF, 0.75f), true, false},
    {Palette::kGold, Palette::kGoldDark.Darker(0.35f), Rgba::Hex(0xFFF4C4),
     Palette::kGoldDark.Darker(0.3f), Rgba::Hex(0xFFB0D0), Rgba::Hex(0xA0204A), Rgba::Hex(0xE8A828),
     Rgba::Hex(0xFFF0A8), Rgba::Hex(0xB06A10, 0.8f), Rgba::Hex(0xFFFFFF), Rgba::Hex(0x0A0620),
     Rgba::Hex(0x4A2C8A), Rgba::Hex(0xFFE38A, 0.8f), Rgba::Hex(0xFFD45A, 0.8f), false, true},
};

// Everything is placed as on the first launcher picture: the dome's centre a little below the
// middle, the barrel reaching up to the top edge.
struct Frame {
    // On a 240 pixel canvas the centre is (120, 132) and the dome spans 56 to 208 down the
    // picture. Sizes do not scale: another canvas size moves the centre, while the barrel still
    // starts 6 pixels from the top.
    float cx, cy;
    static constexpr float kBody = 76.f, kCup = 56.f, kBarrelHalf = 30.f, kTop = 6.f;
};

Frame FrameOf(const Canvas& c) {
    return {c.width() * 0.5f, c.height() * 0.5f + 12.f};
}

void Base(Canvas& c, const Skin& s) {
    const Frame f = FrameOf(c);
    const float cx = f.cx, cy = f.cy, body = Frame::kBody, cup = Frame::kCup;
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
        c.FillPath(fin, s.finDark.Darker(0.2f), 9.f);
        // Taking 5 off the distance grows the fin by 5 pixels and rounds its corners; the bounds
        // are padded by 8 so the grown edge is not cut.
        c.Fill(
            fin.Bounds(8), [&](float x, float y) { return fin.Distance(x, y) - 5.f; },
            [=](float x, float y) {
                // `side` makes the way outwards positive on both fins, so they fade alike: the
                // inner top corner gives 32 / 150, about 0.21, and the lowest outer one 156 / 150,
                // held at 1.
                float t = std::clamp(((x - cx) * side + (y - cy)) / 150.f, 0.f, 1.f);
                return Rgba::Mix(s.fin, s.finDark, t);
            });
        if (s.crystals) {
            // A crystal set in each fin, lit from the upper left.
            Outline gem({{cx + side * 70, cy + 18},
                         {cx + side * 84, cy + 38},
                         {cx + side * 72, cy + 58},
                         {cx + side * 58, cy + 38}},
                        true);
            c.FillPath(gem, Rgba::Hex(0x7FF3FF));
            // Three of the gem's four corners again, covering the half nearest the dome; moving a
            // gem corner means moving it here too.
            Outline facet(
                {{cx + side * 70, cy + 18}, {cx + side * 72, cy + 58}, {cx + side * 58, cy + 38}},
                true);
            c.FillPath(facet, Rgba::Hex(0xD8FDFF).WithAlpha(0.8f));
            c.Glow(cx + side * 71, cy + 38, 22, Rgba::Hex(0x9FF6FF).WithAlpha(0.5f));
        }
    }
    // The dome with its rim and rivets.
    c.Sphere(cx, cy, body, s.dome, 0.6f);
    c.Ring(cx, cy, body - 4, 7, s.rim);
    c.Ring(cx, cy, body - 4, 2, s.rimDark);
    if (s.twinRings) c.Ring(cx, cy, body - 18, 4, s.rim.WithAlpha(0.85f));
    const int rivets = s.crystals ? 6 : 10;
    for (int i = 0; i < rivets; ++i) {
        float a = (i + 0.5f) * 2 * kPi / rivets;
        float rx = cx + std::cos(a) * (body - 12), ry = cy + std::sin(a) * (body - 12);
        if (s.crystals) {
            Glyphs::Gem(c, rx, ry, 6.5f);
            continue;
        }
        c.Circle(rx + 0.8f, ry + 1.2f, 3.2f, Palette::kInk.WithAlpha(0.4f));
        c.Circle(rx, ry, 2.8f, s.rivet);
    }
    // The cup the ball sits in.
    c.Fill(
        Area::Around(cx, cy, cup, cup),
        [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, cup); },
        [=](float x, float y) {
            // Dark at the top and light at the bottom, so the cup reads as hollow against the
            // dome. Straight above the centre t is 0 at the edge, in the middle 0.5, straight
            // below 1.
            float t = std::clamp(((y - cy) + (x - cx) * 0.3f) / (2 * cup) + 0.5f, 0.f, 1.f);
            return Rgba::Mix(s.cupDeep, s.cupLight, t);
        });
    c.Ring(cx, cy, cup, 3, s.cupRing);
    if (s.twinRings) c.Ring(cx, cy, cup - 7, 2, s.cupRing);
    c.Highlight(cx, cy, body, 0.3f);
}

void Barrel(Canvas& c, const Skin& s) {
    const Frame f = FrameOf(c);
    const float cx = f.cx, cy = f.cy, bw = Frame::kBarrelHalf, top = Frame::kTop;
    // Builds a colour function for a light and dark pair, so tube and bands share one shading. The
    // inner lambda copies both colours and stays valid after this call returns.
    auto cylinder = [=](const Rgba& light, const Rgba& dark) {
        return [=](float x, float) {
            float u = (x - cx) / bw;
            // Brightest at u = -0.35, left of the middle. The left edge, u = -1, keeps 0.285 of
            // the light and the right edge is clamped to 0.
            float lit = std::clamp(1.f - std::fabs(u + 0.35f) * 1.1f, 0.f, 1.f);
            return Rgba::Mix(dark, light, lit);
        };
    };
    c.Fill(
        Area{cx - bw, top, cx + bw, cy},
        [=](float x, float y) {
            return Sdf::Box(x, y, cx, (top + cy) * 0.5f, bw, (cy - top) * 0.5f, 10.f);
        },
        cylinder(s.barrelLight, s.barrelDark));
    std::vector<float> bands = {top + 9.f, top + 40.f};
    if (s.twinRings) bands.push_back(top + 56.f);
    for (float band : bands) {
        // Tells the muzzle band from the rest by position: the one at 15 gets half height 9 and
        // covers 6 to 24, the one at 46 gets 5 and covers 41 to 51.
        float h = band < top + 20.f ? 9.f : 5.f;
        c.Fill(
            Area{cx - bw - 5, band - h - 1, cx + bw + 5, band + h + 1},
            [=](float x, float y) { return Sdf::Box(x, y, cx, band, bw + 3, h, 4); },
            cylinder(s.band, s.bandDark));
    }
    c.Fill(
        Area{cx - 20, top, cx + 20, top + 10},
        [=](float x, float y) { return Sdf::Box(x, y, cx, top + 4, 18, 3.5f, 3.5f); },
        Palette::kInk.WithAlpha(0.8f));
    if (s.crystals) Glyphs::Sparkle(c, cx - 12, top + 26, 9, Palette::kWhite);
}

void Glow(Canvas& c, const Skin& s) {
    const Frame f = FrameOf(c);
    c.Glow(f.cx, f.cy, Frame::kBody + 34, s.glow);
    c.Glow(f.cx, f.cy, Frame::kBody + 6, s.glow);
}

// Ice grown over the whole launcher: a pale translucent crust, cracks, and shards standing off
// its rim, so a frozen launcher reads as frozen even in a glance at the corner of the eye.
void Frost(Canvas& c) {
    const Frame f = FrameOf(c);
    const float cx = f.cx, cy = f.cy, r = Frame::kBody + 8;
    for (int i = 0; i < 9; ++i) {
        float a = i * 2 * kPi / 9 + 0.3f;
        float len = (i % 2 ? 26.f : 38.f);
        // Shard roots start 6 pixels inside the crust's radius, so the crust and rim painted later
        // cover the joint.
        float bx = cx + std::cos(a) * (r - 6), by = cy + std::sin(a) * (r - 6);
        float tx = cx + std::cos(a) * (r + len), ty = cy + std::sin(a) * (r + len);
        float nx = -std::sin(a) * 9, ny = std::cos(a) * 9;
        Outline shard({{bx + nx, by + ny}, {tx, ty}, {bx - nx, by - ny}}, true);
        c.FillPath(shard, Rgba::Hex(0xDFF8FF).WithAlpha(0.85f));
        Outline edge({{bx, by}, {tx, ty}}, false);
        c.StrokePath(edge, 1.5f, Palette::kWhite.WithAlpha(0.9f));
    }
    // The barrel is iced too.
    c.Fill(
        Area{cx - 36, Frame::kTop - 4, cx + 36, cy},
        [=](float x, float y) {
            return Sdf::Box(x, y, cx, (Frame::kTop + cy) * 0.5f, 34, (cy - Frame::kTop) * 0.5f + 2,
                            12.f);
        },
        Palette::kIce.WithAlpha(0.45f));
    c.Fill(
        Area::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            // Squaring keeps the middle clear, so what lies below shows through: halfway out only
            // a quarter of the change has happened, an alpha of about 0.44 between 0.35 and 0.7.
            float d = Sdf::Length(x - cx, y - cy) / r;
            return Rgba::Mix(Palette::kIce.WithAlpha(0.35f), Rgba::Hex(0xF2FCFF, 0.7f), d * d);
        });
    c.Ring(cx, cy, r - 2, 4, Palette::kWhite.WithAlpha(0.8f));
    // The third line joins the second points of the other two; its ends repeat their coordinates
    // and have to move with them.
    const Outline cracks[] = {
        Outline({{cx - 40, cy - 30}, {cx - 14, cy - 8}, {cx - 22, cy + 22}, {cx - 4, cy + 46}},
                false),
        Outline({{cx + 46, cy - 18}, {cx + 18, cy + 2}, {cx + 30, cy + 36}}, false),
        Outline({{cx - 14, cy - 8}, {cx + 18, cy + 2}}, false),
    };
    for (const Outline& crack : cracks) {
        c.StrokePath(crack, 2.f, Palette::kWhite.WithAlpha(0.85f));
    }
    c.Highlight(cx, cy, r, 0.8f);
    Glyphs::Sparkle(c, cx - 34, cy - 40, 12, Palette::kWhite);
    Glyphs::Sparkle(c, cx + 40, cy + 30, 9, Palette::kWhite);
}

// A burst of flame and light, drawn at the barrel's mouth as a ball leaves.
void Flash(Canvas& c) {
    const float m = c.width() * 0.5f;
    c.Glow(m, m, m, Palette::kOrange.WithAlpha(0.7f));
    c.FillPath(Outline::Star(m, m, m * 0.9f, m * 0.32f, 8, -90), Palette::kGold.WithAlpha(0.9f));
    // Eight points stand 45 degrees apart, so turning this star by 23 puts its tips about midway
    // between those of the larger one.
    c.FillPath(Outline::Star(m, m, m * 0.55f, m * 0.22f, 8, -67), Rgba::Hex(0xFFF6D0));
    c.Glow(m, m, m * 0.4f, Palette::kWhite);
}
}  // namespace

void LauncherSkinArt::PaintWhole(Canvas& c) {
    // The barrel sits under the dome, as on the launcher in play.
    Barrel(c, kSkins[0]);
    // Has to follow the barrel, whose lower end reaches the dome's centre and would otherwise show
    // across the cup.
    Base(c, kSkins[0]);
}

void LauncherSkinArt::Draw(const ArtSink& sink) {
    for (int g = 1; g <= kGrades; ++g) {
        // Names count from 1 and the table from 0, so launcher_1 uses row 0. Raising kGrades calls
        // for another row in kSkins.
        const Skin& skin = kSkins[g - 1];
        const std::string name = "launcher_" + std::to_string(g);
        PaintInto(sink, name + "_base", kSize, kSize, [&skin](Canvas& c) { Base(c, skin); });
        PaintInto(sink, name + "_barrel", kSize, kSize, [&skin](Canvas& c) { Barrel(c, skin); });
        PaintInto(sink, name + "_glow", kSize, kSize, [&skin](Canvas& c) { Glow(c, skin); });
    }
    PaintInto(sink, "launcher_frost", kSize, kSize, Frost);
    PaintInto(sink, "launcher_flash", 96, 96, Flash);
}

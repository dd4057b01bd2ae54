/*
 * Paints the shots and the hit face as separate small pictures. Draw gives PaintInto a name, a
 * size and one painter function for each picture. The painters keep no state and work from back to
 * front: shadow or glow first, then the body, then details and highlights, so the order of calls
 * within a painter decides what stays visible. Round pictures are laid out from kMid, long ones
 * from half of kLongW and fixed heights.
 */
#include "art/ProjectileArt.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Outline.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// Changing these sizes does not rescale the pictures: radii and many positions in the painters are
// plain pixel numbers.
constexpr int kRound = 64;
constexpr int kLongW = 64, kLongH = 102;
constexpr float kMid = kRound * 0.5f;
constexpr float kPi = 3.14159265f;

// Call this before painting the body, which then covers all but the lower right edge of the
// shadow.
void Shadowed(Canvas& c, float cx, float cy, float r) {
    c.Soft(
        Area::Around(cx + 2, cy + 3, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, cx + 2, cy + 3, r); },
        Palette::kInk.WithAlpha(0.45f), 3);
}

// A red-hot iron ball with a band round it: the plain shot that freezes the launcher.
void Cannon(Canvas& c) {
    const float r = 20;
    // r + 12 is 32, the same as kMid, so the glow just reaches the picture's edges.
    c.Glow(kMid, kMid, r + 12, Rgba::Hex(0xFF6A1E).WithAlpha(0.95f));
    c.Sphere(kMid, kMid, r, Rgba::Hex(0x5A4A44), 0.5f);
    c.Ring(kMid, kMid, r - 1, 2.5f, Rgba::Hex(0xFF9A2E).WithAlpha(0.9f));
    c.Capsule(kMid - r + 3, kMid + 2, kMid + r - 3, kMid + 2, 2.2f, Rgba::Hex(0x2A211E));
    for (int i = -1; i <= 1; ++i) {
        // The three studs sit at x 24, 32 and 40 on the band's own centre line, y 34.
        c.Circle(kMid + i * 8.f, kMid + 2, 1.6f, Rgba::Hex(0xB0A090));
    }
    c.Highlight(kMid, kMid, r, 0.5f);
}

// A green disc with a bright rim and notches, spun as it bends.
void Disc(Canvas& c) {
    const float r = 22;
    Shadowed(c, kMid, kMid, r);
    c.Glow(kMid, kMid, r + 8, Rgba::Hex(0x7CFF8A).WithAlpha(0.5f));
    c.Circle(kMid, kMid, r, Rgba::Hex(0x1F8E3C));
    c.Ring(kMid, kMid, r - 2, 3, Rgba::Hex(0xA8FFB0));
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees. The notches run from 7 to 16 pixels out, between the hub of radius
        // 5 and the rim ring at 20.
        const float a = i * kPi / 3;
        c.Capsule(kMid + std::cos(a) * 7, kMid + std::sin(a) * 7, kMid + std::cos(a) * 16,
                  kMid + std::sin(a) * 16, 2.2f, Rgba::Hex(0x0F5424));
    }
    c.Circle(kMid, kMid, 5, Rgba::Hex(0xE8FFE8));
}

// A bone-white skull with dark eyes riding a flame that trails behind (down the picture).
void Skull(Canvas& c) {
    // Set high in the 102 pixel picture to leave room for the flame below.
    const float cx = kLongW * 0.5f, cy = 34;
    for (int i = 0; i < 4; ++i) {
        // t takes 0, 1/3, 2/3 and 1, so the glows move from y 56 to 96 while shrinking from 20 to
        // 10 and fading from 0.7 to 0.3. WithAlpha comes after Mix because it replaces the mixed
        // alpha.
        const float t = i / 3.f;
        c.Glow(cx, cy + 22 + t * 40, 20 - t * 10,
               Rgba::Mix(Palette::kOrange, Rgba::Hex(0xFF3B1E), t).WithAlpha(0.7f - t * 0.4f));
    }
    Glyphs::Flame(c, cx, cy + 34, 16);
    c.Circle(cx, cy, 17, Rgba::Hex(0xEDE6D6));
    // The jaw overlaps the bottom of the round skull. The area is one pixel larger on each side
    // than the box it holds.
    c.Fill(
        Area::Around(cx, cy + 15, 10, 7),
        [=](float x, float y) { return Sdf::Box(x, y, cx, cy + 15, 9, 6, 3); },
        Rgba::Hex(0xDCD3BF));
    c.Circle(cx - 7, cy + 1, 5.5f, Rgba::Hex(0x1A0D0D));
    c.Circle(cx + 7, cy + 1, 5.5f, Rgba::Hex(0x1A0D0D));
    // The embers are smaller than the sockets and painted after them, leaving a dark ring around
    // each.
    c.Circle(cx - 7, cy + 1, 2, Rgba::Hex(0xFF5A2A));
    c.Circle(cx + 7, cy + 1, 2, Rgba::Hex(0xFF5A2A));
    for (int i = -1; i <= 1; ++i) {
        c.Capsule(cx + i * 4.f, cy + 12, cx + i * 4.f, cy + 19, 0.9f, Rgba::Hex(0x5A4A3A));
    }
    c.Highlight(cx, cy, 17, 0.4f);
}

// A steel kunai pointing up, with a wrapped grip and a ring: it seeks a chain ball.
void Kunai(Canvas& c) {
    const float cx = kLongW * 0.5f;
    Outline blade({{cx, 6}, {cx + 11, 48}, {cx, 58}, {cx - 11, 48}}, true);
    c.FillPath(blade, Rgba::Hex(0xC9D4E0));
    // The ridge from tip to tail is an open path, so Distance gives a plain distance to the line.
    Outline edge({{cx, 6}, {cx, 58}}, false);
    c.StrokePath(edge, 1.5f, Rgba::Hex(0x6C7A8A));
    c.Glow(cx, 30, 16, Palette::kIce.WithAlpha(0.35f));
    // The grip spans y 59 to 87: it starts just under the blade's tail at 58 and ends where the
    // ring, centred at 93 with radius 6, begins.
    c.Fill(
        Area::Around(cx, 73, 5, 15),
        [=](float x, float y) { return Sdf::Box(x, y, cx, 73, 4, 14, 1); }, Rgba::Hex(0x3A2A4A));
    for (int i = 0; i < 5; ++i) {
        // Each wrap drops 2 pixels from left to right, and they follow 5.5 apart, from y 62 down
        // to 86 at the end of the last.
        c.Capsule(cx - 4, 62 + i * 5.5f, cx + 4, 64 + i * 5.5f, 1, Rgba::Hex(0x7A5C9A));
    }
    c.Ring(cx, 93, 6, 2.5f, Rgba::Hex(0x8A96A6));
}

// A flat ice puck seen from above, sliding at the chain.
void Puck(Canvas& c) {
    const float r = 21;
    Shadowed(c, kMid, kMid, r);
    c.Circle(kMid, kMid, r, Rgba::Hex(0x5FB8E8));
    // The smaller disc leaves 5 pixels of the darker blue showing as the puck's edge.
    c.Circle(kMid, kMid, r - 5, Palette::kIce);
    c.Ring(kMid, kMid, r - 1, 2, Palette::kWhite.WithAlpha(0.9f));
    Outline crack({{kMid - 9, kMid - 6}, {kMid - 1, kMid + 1}, {kMid + 8, kMid - 3}}, false);
    c.StrokePath(crack, 1.5f, Rgba::Hex(0x3C8CC0));
    // Last, so the gloss lies over the crack as well.
    c.Highlight(kMid, kMid, r, 0.9f);
}

// A pale blue shard pointing up: it ices the chain ball it reaches.
void IceShard(Canvas& c) {
    const float cx = kLongW * 0.5f;
    c.Glow(cx, 52, 30, Palette::kIce.WithAlpha(0.45f));
    for (int i = 0; i < 3; ++i) {
        // Glows at y 70, 80 and 90 shrink from 10 to 6 and fade from 0.5 to 0.26, a cold trail
        // behind the shard.
        c.Glow(cx, 70 + i * 10.f, 10 - i * 2.f, Palette::kAqua.WithAlpha(0.5f - i * 0.12f));
    }
    Outline shard({{cx, 10}, {cx + 14, 44}, {cx + 7, 76}, {cx - 7, 76}, {cx - 14, 44}}, true);
    c.FillPath(shard, Rgba::Hex(0x8ED8F8));
    // The lit half reuses the shard's tip and its two right-hand corners, so move those points in
    // both paths together. The white stroke then covers the shared edge.
    Outline facet({{cx, 10}, {cx + 14, 44}, {cx + 7, 76}, {cx, 50}}, true);
    c.FillPath(facet, Rgba::Hex(0xD6F4FF));
    c.StrokePath(shard, 1.5f, Palette::kWhite);
}

// A red bolt with a white-hot core, pointing up.
void LaserBolt(Canvas& c) {
    const float cx = kLongW * 0.5f;
    c.Glow(cx, 50, 30, Rgba::Hex(0xFF2A3A).WithAlpha(0.55f));
    // Three nested capsules, widest first. Each is 4 pixels shorter at both ends than the one
    // before, so the colour bands also wrap round the tips.
    c.Capsule(cx, 12, cx, 90, 11, Rgba::Hex(0xE8203A));
    c.Capsule(cx, 16, cx, 86, 6, Rgba::Hex(0xFF8A90));
    c.Capsule(cx, 20, cx, 82, 2.5f, Palette::kWhite);
}

// A dark gold orb inside a white crosshair: the shot a player can break.
void Target(Canvas& c) {
    const float r = 15;
    c.Glow(kMid, kMid, r + 14, Palette::kGold.WithAlpha(0.55f));
    c.Sphere(kMid, kMid, r, Rgba::Hex(0x8A5A10), 1.f);
    c.Circle(kMid, kMid, 5, Palette::kGold.Lighter(0.5f));
    c.Ring(kMid, kMid, r + 7, 3, Palette::kWhite);
    for (int i = 0; i < 4; ++i) {
        // The quarter turns start at 45 degrees, which puts the ticks on the diagonals. They run
        // from 18 to 28 pixels out and so cross the ring at 22.
        const float a = i * kPi / 2 + kPi / 4;
        c.Capsule(kMid + std::cos(a) * (r + 3), kMid + std::sin(a) * (r + 3),
                  kMid + std::cos(a) * (r + 13), kMid + std::sin(a) * (r + 13), 2, Palette::kWhite);
    }
}

// A violet orb with trailing wisps that follows the launcher.
void Homing(Canvas& c) {
    const float r = 16;
    for (int i = 0; i < 3; ++i) {
        // With y down, half of pi points to the bottom of the picture; the wisps fan out below the
        // orb at that angle and 0.5 radians to either side. The orb is painted over them.
        const float a = kPi * 0.5f + (i - 1) * 0.5f;
        c.Glow(kMid + std::cos(a) * 18, kMid + std::sin(a) * 18, 9,
               Rgba::Hex(0xC08AFF).WithAlpha(0.5f));
    }
    c.Glow(kMid, kMid, r + 12, Rgba::Hex(0x9A4FE0).WithAlpha(0.6f));
    c.Sphere(kMid, kMid, r, Rgba::Hex(0x7A2FD0), 1.f);
    c.Circle(kMid, kMid, 5, Rgba::Hex(0xF0D8FF));
}

// A rough grey stone.
void Stone(Canvas& c) {
    Shadowed(c, kMid, kMid, 20);
    // Corners go round clockwise on screen. Keep them in order without crossing edges, since the
    // inside test counts edge crossings.
    Outline rock({{kMid - 18, kMid - 4},
                  {kMid - 8, kMid - 19},
                  {kMid + 10, kMid - 17},
                  {kMid + 20, kMid - 2},
                  {kMid + 14, kMid + 16},
                  {kMid - 6, kMid + 19},
                  {kMid - 19, kMid + 9}},
                 true);
    c.FillPath(rock, Palette::kStone);
    Outline light(
        {{kMid - 14, kMid - 4}, {kMid - 7, kMid - 15}, {kMid + 8, kMid - 13}, {kMid - 2, kMid - 2}},
        true);
    c.FillPath(light, Palette::kStone.Lighter(0.3f));
    // Stroked after both fills so the dark edge stays whole.
    c.StrokePath(rock, 2, Palette::kStone.Darker(0.45f));
}

// A round yellow face with a frown and a tear: the launcher was hit.
void HitFace(Canvas& c) {
    const float r = 24;
    // Three pixels wider than the face, which leaves a dark border around it.
    c.Circle(kMid, kMid, r + 3, Palette::kInk.WithAlpha(0.6f));
    c.Sphere(kMid, kMid, r, Rgba::Hex(0xFFD34A), 0.5f);
    // The brows mirror each other, with their inner ends 3 pixels lower than the outer ones.
    c.Capsule(kMid - 12, kMid - 9, kMid - 5, kMid - 6, 1.8f, Palette::kInk);
    c.Capsule(kMid + 12, kMid - 9, kMid + 5, kMid - 6, 1.8f, Palette::kInk);
    c.Circle(kMid - 8, kMid - 1, 3, Palette::kInk);
    c.Circle(kMid + 8, kMid - 1, 3, Palette::kInk);
    // The middle point is 5 pixels higher on screen than the ends, which turns the mouth down.
    Outline frown({{kMid - 9, kMid + 13}, {kMid, kMid + 8}, {kMid + 9, kMid + 13}}, false);
    c.StrokePath(frown, 2.5f, Palette::kInk);
    c.Fill(
        Area::Around(kMid + 10, kMid + 7, 4, 6),
        [=](float x, float y) { return Sdf::Ellipse(x, y, kMid + 10, kMid + 7, 3.2f, 5); },
        Rgba::Hex(0x4FB8FF));
}

}  // namespace

// Each size must fit its painter's layout: kRound for those built on kMid, the long size for those
// built on kLongW.
void ProjectileArt::Draw(const ArtSink& sink) {
    PaintInto(sink, "shot_cannon", kRound, kRound, Cannon);
    PaintInto(sink, "shot_disc", kRound, kRound, Disc);
    PaintInto(sink, "shot_skull", kLongW, kLongH, Skull);
    PaintInto(sink, "shot_kunai", kLongW, kLongH, Kunai);
    PaintInto(sink, "shot_puck", kRound, kRound, Puck);
    PaintInto(sink, "shot_ice", kLongW, kLongH, IceShard);
    PaintInto(sink, "shot_laser", kLongW, kLongH, LaserBolt);
    PaintInto(sink, "shot_target", kRound, kRound, Target);
    PaintInto(sink, "shot_homing", kRound, kRound, Homing);
    PaintInto(sink, "shot_stone", kRound, kRound, Stone);
    PaintInto(sink, "shot_hit_face", kRound, kRound, HitFace);
}

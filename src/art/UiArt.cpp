/*
 * Paints the panel, buttons, map marks and icons of the interface, and sends them to the sink by
 * name. Larger pieces have painters of their own that stack fills from back to front; the three
 * buttons share RaisedShape. The icons are plain distance functions in a 96 pixel square, combined
 * with minimum to join and maximum to cut, and Icon gives them a common shadow and white fill.
 */
#include "art/UiArt.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// The icon functions hold fixed coordinates for a square of this size, and Draw must ask for the
// same 96 pixels.
constexpr float kIcon = 96.f;
constexpr float kMid = kIcon * 0.5f;

void Panel(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w * 0.5f, cy = h * 0.5f, radius = 40.f;
    // Gives the panel's shape drawn in by inset pixels. The corner radius shrinks by the same
    // amount, so the nested borders stay parallel round the corners: an inset of 5 has radius 35.
    auto box = [=](float inset) {
        return [=](float x, float y) {
            return Sdf::Box(x, y, cx, cy, cx - inset, cy - inset, radius - inset);
        };
    };
    c.Fill(Area{0, 0, w, h}, box(1), Rgba::Hex(0x6FD3DA));
    // Covers all but 4 pixels of the light fill beneath, which remains as the rim.
    c.Fill(Area{0, 0, w, h}, box(5), [=](float, float y) {
        return Rgba::Mix(Rgba::Hex(0x1E5568), Rgba::Hex(0x0D2536), y / h);
    });
    // A soft sheen over the upper part and a fine inner line.
    c.Fill(
        Area{0, 0, w, h * 0.5f},
        [=](float x, float y) { return std::max(box(5)(x, y), y - h * 0.42f); },
        [=](float, float y) { return Rgba(1, 1, 1, 0.07f * (1.f - y / (h * 0.42f))); });
    // The absolute value turns the box edge into a line, here 2 pixels wide and 14 in from the
    // picture's edge.
    c.Fill(
        Area{0, 0, w, h}, [=](float x, float y) { return std::fabs(box(14)(x, y)) - 1.f; },
        Palette::kAqua.WithAlpha(0.22f));
}

// A raised button: a darker lip below, the face, a gloss on top.
void RaisedShape(Canvas& c, float radius, const Rgba& top, const Rgba& bottom, const Rgba& lip) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w * 0.5f;
    // The bottom 8 pixels are kept free for the lip.
    const float faceH = h - 8.f;
    // Gives the face moved down by yOffset and drawn in by inset. On an 80 pixel high button the
    // plain face spans y 2 to 72, and the lip, moved by 6, spans 8 to 78.
    auto shape = [=](float yOffset, float inset) {
        return [=](float x, float y) {
            return Sdf::Box(x, y, cx, faceH * 0.5f + yOffset + 1.f, cx - 1.f - inset,
                            faceH * 0.5f - 1.f - inset, radius - inset);
        };
    };
    c.Fill(Area{0, 0, w, h}, shape(6, 0), lip);
    c.Fill(Area{0, 0, w, h}, shape(0, 0), Palette::kInk.WithAlpha(0.5f));
    // The inset of 2 lets the dark shape below show as a thin edge.
    c.Fill(Area{0, 0, w, h}, shape(0, 2),
           [=](float, float y) { return Rgba::Mix(top, bottom, y / faceH); });
    // The gloss is cut off at 45% of the face height. Its alpha falls from 0.48 at the top to 0.08
    // at the cut, so a faint lower edge stays visible.
    c.Fill(
        Area{0, 0, w, h * 0.5f},
        [=](float x, float y) { return std::max(shape(0, 6)(x, y), y - faceH * 0.45f); },
        [=](float, float y) { return Rgba(1, 1, 1, 0.4f * (1.f - y / (faceH * 0.45f)) + 0.08f); });
}

void Button(Canvas& c) {
    RaisedShape(c, 30, Rgba::Hex(0xFFC25A), Rgba::Hex(0xF0791C), Palette::kOrangeDark.Darker(0.2f));
}

void ButtonSmall(Canvas& c) {
    // A radius of 36 is close to half the 80 pixel side, which makes the button nearly round.
    RaisedShape(c, 36, Rgba::Hex(0x47D3CF), Rgba::Hex(0x168491), Palette::kTealDark.Darker(0.4f));
}

// A boss level's button: the same shape in a deep crimson, so it stands out from its chapter.
void ButtonBoss(Canvas& c) {
    RaisedShape(c, 36, Rgba::Hex(0xE0566A), Rgba::Hex(0x8A1C3C), Rgba::Hex(0x4A0A20));
}

// Icons are white with a soft shadow, so they read on any button and can be tinted.
template <class Sdf>
void Icon(Canvas& c, Sdf&& shape) {
    // Sampling up and to the left moves the shadow down and to the right. Within this template the
    // name Sdf means the shape's type, so the helpers of namespace Sdf cannot be called here.
    c.Soft(
        Area{0, 0, kIcon, kIcon}, [&](float x, float y) { return shape(x - 1.5f, y - 3.f); },
        Palette::kInk.WithAlpha(0.45f), 3.f);
    c.Fill(Area{0, 0, kIcon, kIcon}, shape, Palette::kWhite);
}

float Note(float x, float y) {
    float heads =
        std::min(Sdf::Ellipse(x, y, 30, 68, 12, 9.5f), Sdf::Ellipse(x, y, 66, 60, 12, 9.5f));
    float stems =
        std::min(Sdf::Box(x, y, 39.5f, 44, 3.5f, 25), Sdf::Box(x, y, 75.5f, 36, 3.5f, 25));
    // Static because these functions run once per sample: the path is built on the first call and
    // reused. Its ends at x 36 and 79 match the outer sides of the two stems.
    static const Outline beam({{36, 18}, {79, 10}, {79, 24}, {36, 32}}, true);
    return std::min({heads, stems, beam.Distance(x, y)});
}

float Speaker(float x, float y) {
    static const Outline cone({{16, 38}, {30, 38}, {50, 20}, {50, 76}, {30, 58}, {16, 58}}, true);
    // Subtracting 2 from the distance grows the cone by 2 pixels and rounds its corners. The other
    // icons use the same step.
    float body = cone.Distance(x, y) - 2.f;
    // Two sound waves: rings cut to the right-hand side.
    float wave1 = std::max(Sdf::Ring(x, y, 50, 48, 16, 5.5f), 56 - x);
    // 58 - x is negative only to the right of x 58, so the maximum drops the rest of the ring.
    float wave2 = std::max(Sdf::Ring(x, y, 50, 48, 30, 5.5f), 58 - x);
    return std::min({body, wave1, wave2});
}

float Pause(float x, float y) {
    // Two bars 18 pixels wide with 10 between them, even about the middle at x 48.
    return std::min(Sdf::Box(x, y, 34, 48, 9, 28, 4), Sdf::Box(x, y, 62, 48, 9, 28, 4));
}

float Back(float x, float y) {
    static const Outline arrow(
        {{14, 48}, {44, 20}, {44, 38}, {80, 38}, {80, 58}, {44, 58}, {44, 76}}, true);
    return arrow.Distance(x, y) - 3.f;
}

float Shop(float x, float y) {
    // A shopping bag with a round handle.
    static const Outline bag({{18, 36}, {78, 36}, {72, 82}, {24, 82}}, true);
    float body = bag.Distance(x, y) - 3.f;
    // Only the half of the ring above y 36 is kept, so the handle ends on the bag's top edge.
    float handle = std::max(Sdf::Ring(x, y, 48, 36, 16, 6), y - 36);
    float holes = std::min(Sdf::Circle(x, y, 36, 48, 3.5f), Sdf::Circle(x, y, 60, 48, 3.5f));
    // The holes are cut before the handle joins, so they affect the bag alone.
    return std::min(std::max(body, -holes), handle);
}

float Play(float x, float y) {
    static const Outline tri({{30, 18}, {78, 48}, {30, 78}}, true);
    return tri.Distance(x, y) - 5.f;
}

float Rate(float x, float y) {
    // A heart from two circles and a point.
    static const Outline point({{14, 44}, {82, 44}, {48, 82}}, true);
    // The circles are 30 apart with radius 18, so they overlap in the middle and leave the notch
    // above.
    float lobes = std::min(Sdf::Circle(x, y, 33, 36, 18), Sdf::Circle(x, y, 63, 36, 18));
    return std::min(lobes, point.Distance(x, y) - 2.f);
}

float More(float x, float y) {
    float d = 1e9f;
    for (float gx : {32.f, 64.f}) {
        for (float gy : {32.f, 64.f}) {
            // Centres at 32 and 64 with half size 12 leave 8 pixels between the squares.
            d = std::min(d, Sdf::Box(x, y, gx, gy, 12, 12, 5));
        }
    }
    return d;
}

float Gear(float x, float y) {
    // A wheel with eight teeth and a hole, each tooth a rounded box turned into place.
    const float dx = x - kMid, dy = y - kMid;
    const float radius = std::hypot(dx, dy);
    float teeth = 1e9f;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        // Turns the pixel into the tooth's own frame, so one upright box serves all eight. A pixel
        // 40 to the right of the centre has along 40 and across 0 for the first tooth, and lies
        // inside it, as the box runs from 24 to 42.
        const float along = dx * std::cos(a) + dy * std::sin(a);
        const float across = -dx * std::sin(a) + dy * std::cos(a);
        teeth = std::min(teeth, Sdf::Box(along, across, 33, 0, 9, 7.5f, 3));
    }
    // The teeth start at 24, inside the wheel's radius of 27, so they join it. The last term cuts
    // the hole of radius 11.
    return std::max(std::min(radius - 27, teeth), 11 - radius);
}

void Star(Canvas& c) {
    Glyphs::GoldStar(c, c.width() * 0.5f, c.height() * 0.5f, c.width() * 0.47f);
}

void StarEmpty(Canvas& c) {
    const float m = c.width() * 0.5f, r = c.width() * 0.47f;
    Outline star = Outline::Star(m, m + r * 0.06f, r * 0.9f, r * 0.42f, 5, 0);
    c.FillPath(star, Rgba::Hex(0x0A1A28, 0.6f), r * 0.12f);
    // The line is 5 pixels thick and lies 0.08r outside the star, reaching about 7 pixels out; the
    // margin of 0.2r is about 12, so the bounds do not clip it.
    c.Fill(
        star.Bounds(r * 0.2f),
        [&](float x, float y) { return std::fabs(star.Distance(x, y) - r * 0.08f) - 2.5f; },
        Palette::kAqua.WithAlpha(0.8f));
}

void Lock(Canvas& c) {
    const float m = kMid;
    // The shackle is a ring cut off below y 46, shaded from left to right. Two legs carry it down
    // to y 50, and the body, whose top is at 40, is painted later and hides their ends.
    c.Fill(
        Area{0, 0, kIcon, kIcon},
        [=](float x, float y) { return std::max(Sdf::Ring(x, y, m, 40, 20, 9), y - 46); },
        [=](float x, float) {
            return Rgba::Mix(Rgba::Hex(0xDDE6EE), Rgba::Hex(0x7C8A99), (x - 26) / 44.f);
        });
    c.Capsule(m - 20, 40, m - 20, 50, 4.5f, Rgba::Hex(0xC9D3DD));
    c.Capsule(m + 20, 40, m + 20, 50, 4.5f, Rgba::Hex(0x8794A3));
    auto body = [=](float x, float y) { return Sdf::Box(x, y, m, 64, 31, 24, 8); };
    c.Fill(
        Area{10, 38, 86, 92}, [=](float x, float y) { return body(x - 1, y - 3); },
        Palette::kInk.WithAlpha(0.4f));
    c.Fill(Area{10, 38, 86, 92}, body, [=](float, float y) {
        return Rgba::Mix(Palette::kGold, Palette::kGoldDark, (y - 40) / 48.f);
    });
    // The gloss is the body drawn in by 4 pixels and cut at y 52, which leaves a strip from 44 to
    // 52.
    c.Fill(
        Area{10, 38, 86, 64}, [=](float x, float y) { return std::max(body(x, y) + 4, y - 52); },
        Rgba(1, 1, 1, 0.25f));
    c.Circle(m, 60, 6.5f, Rgba::Hex(0x3A2508));
    c.Capsule(m, 62, m, 74, 3.2f, Rgba::Hex(0x3A2508));
}

// Marks a boss level on the map: a gold crown with three jewels.
void Crown(Canvas& c) {
    // Being static, the path can be used by the body lambda below without a capture.
    static const Outline crown(
        {{18, 70}, {12, 30}, {33, 50}, {48, 22}, {63, 50}, {84, 30}, {78, 70}}, true);
    auto body = [](float x, float y) {
        // The base bar spans y 67 to 81 and overlaps the foot of the crown at 70, so the two fill
        // as one shape.
        return std::min(crown.Distance(x, y) - 2.f, Sdf::Box(x, y, 48, 74, 31, 7, 3));
    };
    c.Soft(
        Area{0, 0, kIcon, kIcon}, [&](float x, float y) { return body(x - 1.5f, y - 3.f); },
        Palette::kInk.WithAlpha(0.45f), 3.f);
    c.Fill(Area{0, 0, kIcon, kIcon}, body, [](float, float y) {
        return Rgba::Mix(Palette::kGold, Palette::kGoldDark, (y - 20) / 62.f);
    });
    c.Circle(48, 62, 5.5f, Rgba::Hex(0xE0304A));
    c.Circle(30, 64, 4.f, Rgba::Hex(0x3AB8E0));
    c.Circle(66, 64, 4.f, Rgba::Hex(0x3AB8E0));
}

void Ruby(Canvas& c) {
    Glyphs::Gem(c, kMid, kMid, kIcon * 0.46f);
}
void Coin(Canvas& c) {
    Glyphs::CoinFace(c, kMid, kMid, kIcon * 0.44f);
}
}  // namespace

void UiArt::Draw(const ArtSink& sink) {
    auto make = [&](const char* name, int w, int h, auto&& paint) {
        PaintInto(sink, name, w, h, paint);
    };
    make("panel", 600, 400, Panel);
    make("button", 240, 80, Button);
    make("button_small", 80, 80, ButtonSmall);
    make("button_boss", 80, 80, ButtonBoss);
    make("crown", 96, 96, Crown);
    make("star", 128, 128, Star);
    make("star_empty", 128, 128, StarEmpty);
    make("lock", 96, 96, Lock);
    make("ruby", 96, 96, Ruby);
    make("coin", 96, 96, Coin);
    // The icons share one signature, so a new one needs just a function and an entry in the list.
    struct NamedIcon {
        const char* name;
        float (*shape)(float, float);
    };
    for (NamedIcon icon :
         {NamedIcon{"icon_music", Note}, NamedIcon{"icon_sound", Speaker},
          NamedIcon{"icon_pause", Pause}, NamedIcon{"icon_back", Back},
          NamedIcon{"icon_shop", Shop}, NamedIcon{"icon_play", Play}, NamedIcon{"icon_rate", Rate},
          NamedIcon{"icon_more", More}, NamedIcon{"icon_settings", Gear}}) {
        // The painter refers to the loop's own copy of icon, so it must run before the next turn
        // of the loop.
        make(icon.name, 96, 96, [&](Canvas& c) { Icon(c, icon.shape); });
    }
}

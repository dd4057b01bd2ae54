/*
 * Paints the booster badges, the pick-up bubbles, the falling bomb and the hammer, and passes them
 * to the sink by name. Draw pairs an index with a Picture; Booster or PickUpPicture paints the
 * backing, and DrawPicture puts the matching glyph on it. The two share DrawPicture, so a change
 * to one glyph's scale shows in badges and bubbles alike.
 */
#include "art/PickupArt.h"

#include <string>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// Must agree with the 96 by 96 size Draw asks for: the badge and bubble painters use these
// constants, not the canvas size.
constexpr float kSize = 96.f;
constexpr float kMid = kSize * 0.5f;

enum class Picture { Bomb, PaintBall, Rainbow, Clock, Rewind, BombRain, Coin, Lightning };

// r is the nominal radius of the picture; the factors in the cases scale the glyphs against it.
void DrawPicture(Canvas& c, Picture p, float cx, float cy, float r) {
    switch (p) {
        case Picture::Bomb:
            Glyphs::Bomb(c, cx, cy, r);
            break;
        case Picture::PaintBall:
            Glyphs::PaintBall(c, cx, cy, r * 0.86f, Palette::kBall[3]);
            break;
        case Picture::Rainbow:
            Glyphs::RainbowBall(c, cx, cy, r * 0.86f);
            break;
        case Picture::Clock:
            Glyphs::Clock(c, cx, cy, r * 0.9f);
            break;
        case Picture::Rewind:
            Glyphs::Rewind(c, cx + r * 0.05f, cy, r * 1.05f, Palette::kWhite);
            break;
        case Picture::BombRain:
            // Three bombs falling in a slant, with speed lines behind them.
            for (int i = 0; i < 3; ++i) {
                // Offsets from the centre run -0.5r, 0, +0.5r across and -0.35r, +0.25r, -0.35r
                // down, so the middle bomb hangs lowest.
                float bx = cx - r * 0.5f + i * r * 0.5f, by = cy - r * 0.35f + (i % 2) * r * 0.6f;
                c.Capsule(bx - r * 0.05f, by - r * 0.72f, bx - r * 0.02f, by - r * 0.35f, r * 0.05f,
                          Rgba(1, 1, 1, 0.45f));
                Glyphs::Bomb(c, bx, by, r * 0.46f);
            }
            break;
        case Picture::Coin:
            Glyphs::CoinFace(c, cx, cy, r * 0.85f);
            break;
        case Picture::Lightning:
            Glyphs::Lightning(c, cx, cy, r * 0.9f, Palette::kGold);
            break;
    }
}

// A round badge with a gold rim in the booster's own colour.
void Booster(Canvas& c, Picture picture, const Rgba& color) {
    // A radius of 45 leaves a margin of 3 pixels, which the shadow uses up: lowered by 3, it ends
    // at 48 + 3 + 45 = 96, the bottom edge.
    const float r = kMid - 3.f;
    c.Circle(kMid, kMid + 3, r, Palette::kInk.WithAlpha(0.5f));
    c.Fill(
        Area::Around(kMid, kMid, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, kMid, kMid, r); },
        [=](float, float y) {
            return Rgba::Mix(color.Lighter(0.25f), color.Darker(0.35f), y / kSize);
        });
    c.Ring(kMid, kMid, r - 2.5f, 5, Palette::kGold);
    c.Ring(kMid, kMid, r - 5.5f, 1.5f, Palette::kGoldDark.WithAlpha(0.8f));
    DrawPicture(c, picture, kMid, kMid, r * 0.62f);
}

// A floating glass bubble holding the item's picture.
void PickUpPicture(Canvas& c, Picture picture) {
    const float r = kMid - 3.f;
    c.Glow(kMid, kMid, kMid, Palette::kAqua.WithAlpha(0.35f));
    c.Fill(
        Area::Around(kMid, kMid, r, r),
        [=](float x, float y) { return Sdf::Circle(x, y, kMid, kMid, r); },
        [=](float x, float y) {
            // d is 0 at the centre and 1 at the rim. Squaring it keeps the middle clear: alpha is
            // 0.18 there, about 0.26 halfway out and 0.48 at the rim.
            float d = Sdf::Length(x - kMid, y - kMid) / r;
            return Palette::kAqua.WithAlpha(0.18f + 0.3f * d * d);
        });
    DrawPicture(c, picture, kMid, kMid + 2, r * 0.66f);
    // Rim and highlight come after the picture, so the item looks enclosed by the glass.
    c.Ring(kMid, kMid, r - 1.5f, 3, Rgba(1, 1, 1, 0.7f));
    c.Highlight(kMid, kMid, r, 0.9f);
}

void FallingBomb(Canvas& c) {
    const float cx = c.width() * 0.5f, cy = c.height() - 50.f;
    // Speed lines trailing above the bomb.
    for (int i = -1; i <= 1; ++i) {
        // On the 128 pixel high canvas cy is 78. The middle line starts at y 8 and the outer two
        // at 20; they end at 48, where the bomb painted later covers them.
        c.Capsule(cx + i * 16.f, 8.f + std::abs(i) * 12.f, cx + i * 16.f, cy - 30.f, 3.f,
                  Rgba(1, 1, 1, 0.3f));
    }
    c.Glow(cx, cy, 48, Rgba::Hex(0xFF9A2E, 0.35f));
    Glyphs::Bomb(c, cx, cy, 44);
}
}  // namespace

void PickupArt::Draw(const ArtSink& sink) {
    // The position in this list becomes the number in the name, and boosterColors runs in
    // parallel, so reorder both together. A count raised without a new entry here would draw
    // Picture::Bomb, the zero value.
    const Picture boosters[kBoosters] = {Picture::BombRain,  Picture::Bomb,   Picture::Rainbow,
                                         Picture::PaintBall, Picture::Rewind, Picture::Lightning};
    const Rgba boosterColors[kBoosters] = {Rgba::Hex(0xD9483B), Rgba::Hex(0x5B4BC4),
                                           Rgba::Hex(0x2A9D8F), Rgba::Hex(0x3C7DD9),
                                           Rgba::Hex(0x2FA35A), Rgba::Hex(0x8E44C9)};
    for (int i = 0; i < kBoosters; ++i) {
        // The painter captures i by reference, so it has to run before the loop moves on.
        PaintInto(sink, "booster_" + std::to_string(i), 96, 96,
                  [&](Canvas& c) { Booster(c, boosters[i], boosterColors[i]); });
    }
    const Picture items[kItems] = {Picture::Bomb,  Picture::PaintBall, Picture::Rainbow,
                                   Picture::Clock, Picture::Rewind,    Picture::BombRain,
                                   Picture::Coin};
    for (int i = 0; i < kItems; ++i) {
        PaintInto(sink, "item_" + std::to_string(i), 96, 96,
                  [&](Canvas& c) { PickUpPicture(c, items[i]); });
    }
    PaintInto(sink, "bomb_falling", 96, 128, FallingBomb);
    PaintInto(sink, "hammer", 128, 128, [](Canvas& c) { Glyphs::Hammer(c, 64, 64, 58); });
}

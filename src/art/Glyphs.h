#pragma once
#include "art/Canvas.h"

// Small pictures shared by balls, pick-up items, boosters and icons. Each is drawn around a
// centre and fits in a circle of radius `r`.
class Glyphs {
public:
    static void Bomb(Canvas& c, float cx, float cy, float r);
    static void Clock(Canvas& c, float cx, float cy, float r);
    static void Rewind(Canvas& c, float cx, float cy, float r, const Rgba& color);
    static void Lightning(Canvas& c, float cx, float cy, float r, const Rgba& color);
    static void Flame(Canvas& c, float cx, float cy, float r);
    static void Question(Canvas& c, float cx, float cy, float r, const Rgba& color);
    static void ArrowUp(Canvas& c, float cx, float cy, float r, const Rgba& color);
    // A four-pointed glint with a glow around it.
    static void Sparkle(Canvas& c, float cx, float cy, float r, const Rgba& color);
    // A ball whose colour runs round through all six ball colours.
    static void RainbowBall(Canvas& c, float cx, float cy, float r);
    // A pearl ball wrapped in a swirl of `color`: the colour changer.
    static void PaintBall(Canvas& c, float cx, float cy, float r, const Rgba& color);
    static void CoinFace(Canvas& c, float cx, float cy, float r);
    static void Hammer(Canvas& c, float cx, float cy, float r);
    static void Gem(Canvas& c, float cx, float cy, float r);
    // A rounded five-pointed star lit from the upper left.
    static void GoldStar(Canvas& c, float cx, float cy, float r);
};

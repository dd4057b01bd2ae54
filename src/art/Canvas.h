#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <vector>

#include "art/Area.h"
#include "art/Outline.h"
#include "art/Rgba.h"
#include "platform/Image.h"

// A float RGBA picture that the art is painted into. Every shape is a signed distance
// function: coverage comes from the distance to the edge, so edges are smooth without
// supersampling. Pixel centres sit at (x + 0.5, y + 0.5).
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Lays `c` over the pixel with `coverage` in 0..1 (source over).
    void Blend(int x, int y, const Rgba& c, float coverage);

    // Paints `paint(x, y)` where `sdf(x, y)` < 0, with a one-pixel anti-aliased edge.
    template <class Sdf, class Paint>
    requires std::invocable<Paint, float, float>
    void Fill(Area area, Sdf&& sdf, Paint&& paint) {
        ForEach(area.Grown(1), [&](int x, int y, float px, float py) {
            float d = sdf(px, py);
            if (d >= 0.5f) return;
            Blend(x, y, paint(px, py), std::min(0.5f - d, 1.f));
        });
    }
    template <class Sdf>
    void Fill(Area area, Sdf&& sdf, const Rgba& color) {
        Fill(area, sdf, [&](float, float) { return color; });
    }
    // Like Fill, with an edge `softness` pixels wide on each side: shadows and glows.
    template <class Sdf>
    void Soft(Area area, Sdf&& sdf, const Rgba& color, float softness) {
        ForEach(area.Grown(softness + 1), [&](int x, int y, float px, float py) {
            float d = sdf(px, py);
            if (d >= softness) return;
            float t = 1.f - std::clamp((d + softness) / (2.f * softness), 0.f, 1.f);
            Blend(x, y, color, t * t * (3.f - 2.f * t));
        });
    }
    // Sets every pixel to `paint(x, y)` (no blending): backgrounds.
    template <class Paint>
    void PaintAll(Paint&& paint) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                At(x, y) = paint(x + 0.5f, y + 0.5f);
            }
        }
    }

    // Common shapes.
    void Circle(float cx, float cy, float r, const Rgba& c);
    void Ring(float cx, float cy, float r, float thickness, const Rgba& c);
    void Capsule(float ax, float ay, float bx, float by, float radius, const Rgba& c);
    void FillPath(const Outline& path, const Rgba& c, float grow = 0);
    void StrokePath(const Outline& path, float width, const Rgba& c);
    // A soft round glow fading from `c` at the centre to nothing at `r`.
    void Glow(float cx, float cy, float r, const Rgba& c);
    // A lit sphere of `base` colour; `gloss` scales the highlights (0 for rock, 1 for glass).
    void Sphere(float cx, float cy, float r, const Rgba& base, float gloss = 1.f);
    // The glassy window highlight of a ball, on its upper left.
    void Highlight(float cx, float cy, float r, float strength = 1.f);

    // The 8-bit picture. Fully transparent pixels take the colour of their visible
    // neighbours, so scaled-down sprites do not grow dark fringes.
    Image ToImage() const;

private:
    template <class Fn>
    void ForEach(Area a, Fn&& fn) {
        int x0 = std::max(0, static_cast<int>(std::floor(a.x0)));
        int y0 = std::max(0, static_cast<int>(std::floor(a.y0)));
        int x1 = std::min(width_, static_cast<int>(std::ceil(a.x1)));
        int y1 = std::min(height_, static_cast<int>(std::ceil(a.y1)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                fn(x, y, x + 0.5f, y + 0.5f);
            }
        }
    }

    int width_, height_;
    std::vector<Rgba> pixels_;
};

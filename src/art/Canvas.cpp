/*
 * Draws shapes into a float picture and turns the result into 8-bit pixels. A shape gives a
 * bounding box, a distance or falloff and a colour; the templates in the header clip the box to
 * the picture, visit its pixels and pass the coverage to Blend. Shapes may therefore hang over the
 * border, and each one lies over those painted before it. ToImage only reads the float pixels, so
 * painting can go on after it.
 */
#include "art/Canvas.h"

#include "art/Sdf.h"

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

// Colours are stored unmultiplied, hence the division by the new alpha. Half-covered opaque red
// over opaque blue gives sa 0.5, keep 0.5 and an even mix with alpha 1; over an empty pixel keep
// is 0 and the colour stays pure red. There is no bounds check here.
void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
    float sa = c.a * coverage;
    // Also keeps the divisor below above zero.
    if (sa <= 0) return;
    Rgba& d = At(x, y);
    float keep = d.a * (1.f - sa);
    float a = sa + keep;
    d.r = (c.r * sa + d.r * keep) / a;
    d.g = (c.g * sa + d.g * keep) / a;
    d.b = (c.b * sa + d.b * keep) / a;
    d.a = a;
}

void Canvas::Circle(float cx, float cy, float r, const Rgba& c) {
    Fill(
        Area::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
        c);
}

void Canvas::Ring(float cx, float cy, float r, float thickness, const Rgba& c) {
    float reach = r + thickness;
    Fill(
        Area::Around(cx, cy, reach, reach),
        [=](float x, float y) { return Sdf::Ring(x, y, cx, cy, r, thickness); }, c);
}

void Canvas::Capsule(float ax, float ay, float bx, float by, float radius, const Rgba& c) {
    Area a{std::min(ax, bx) - radius, std::min(ay, by) - radius, std::max(ax, bx) + radius,
           std::max(ay, by) + radius};
    Fill(
        a, [=](float x, float y) { return Sdf::Capsule(x, y, ax, ay, bx, by, radius); }, c);
}

// Subtracting `grow` from the distance moves the edge outwards by that many pixels.
void Canvas::FillPath(const Outline& path, const Rgba& c, float grow) {
    Fill(
        path.Bounds(grow + 1), [&](float x, float y) { return path.Distance(x, y) - grow; }, c);
}

void Canvas::StrokePath(const Outline& path, float width, const Rgba& c) {
    float half = width * 0.5f;
    Outline open(path.points(), false);
    // The open copy lacks the side from the last point back to the first, so a closed path repeats
    // its first point.
    if (path.closed() && !path.points().empty()) open.Add(path.points()[0].x, path.points()[0].y);
    Fill(
        open.Bounds(half + 1), [&](float x, float y) { return open.Distance(x, y) - half; }, c);
}

void Canvas::Glow(float cx, float cy, float r, const Rgba& c) {
    ForEach(Area::Around(cx, cy, r, r), [&](int x, int y, float px, float py) {
        // Squaring makes the fade steep near the centre: halfway out, t is 0.5 and the coverage
        // 0.25.
        float t = 1.f - Sdf::Length(px - cx, py - cy) / r;
        if (t > 0) Blend(x, y, c, t * t);
    });
}

void Canvas::Sphere(float cx, float cy, float r, const Rgba& base, float gloss) {
    // Light from the upper left and in front; a faint bounce light from the lower right.
    constexpr float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    // The half vector between the light and a viewer straight ahead at (0, 0, 1), scaled to length
    // 1.
    const float hl = Sdf::Length(Sdf::Length(lx, ly), lz + 1.f);
    const float hx = lx / hl, hy = ly / hl, hz = (lz + 1.f) / hl;
    Fill(
        Area::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
        [=](float x, float y) {
            float u = (x - cx) / r, v = (y - cy) / r;
            // Edge pixels can lie just outside the radius, where the root would be of a negative
            // number.
            float nz = std::sqrt(std::max(0.f, 1.f - u * u - v * v));
            float diffuse = std::max(0.f, u * lx + v * ly + nz * lz);
            float shade = 0.30f + 0.82f * diffuse;
            shade *= 0.78f + 0.22f * nz;  // darker towards the rim
            Rgba c = base.Scaled(shade);
            float bounce = std::max(0.f, u * 0.5f + v * 0.75f - 0.25f * nz);
            c = Rgba::Mix(c, base.Lighter(0.25f), std::min(1.f, bounce * bounce * 0.55f));
            float specular = std::max(0.f, u * hx + v * hy + nz * hz);
            float s2 = specular * specular, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
            // A tight spot (48th power) plus a wide sheen (8th power). Where the normal meets the
            // half vector they add up to 1.02 at gloss 1, hence the clamp.
            float shine = gloss * (0.9f * s16 * s16 * s16 + 0.12f * s8);
            return Rgba::Mix(c, Rgba(1, 1, 1, base.a), std::min(shine, 1.f));
        });
}

void Canvas::Highlight(float cx, float cy, float r, float strength) {
    float hx = cx - 0.30f * r, hy = cy - 0.46f * r;
    float rx = 0.50f * r, ry = 0.30f * r;
    Fill(
        Area::Around(hx, hy, rx, ry),
        [=](float x, float y) {
            // An ellipse tilted along the ball's upper left curve.
            float dx = x - hx, dy = y - hy;
            float c = 0.94f, s = -0.34f;
            return Sdf::Ellipse(dx * c - dy * s, dx * s + dy * c, 0, 0, rx, ry);
        },
        [=](float, float y) {
            // Fades from 0.55 of `strength` at the top to 0.05 at the bottom.
            float t = std::clamp((y - (hy - ry)) / (2.f * ry), 0.f, 1.f);
            return Rgba(1, 1, 1, strength * (0.55f - 0.5f * t));
        });
}

Image Canvas::ToImage() const {
    Image image(width_, height_);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        image.pixels[i] = pixels_[i].ToColor();
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Color& out = image.At(x, y);
            // Tests the 8-bit alpha, so a pixel too faint to survive the conversion is filled too.
            if (out.a != 0) continue;
            float r = 0, g = 0, b = 0, w = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    // Reads the float pixels, not the image, so filled colours do not spread
                    // further than one pixel.
                    const Rgba& n = At(nx, ny);
                    r += n.r * n.a;
                    g += n.g * n.a;
                    b += n.b * n.a;
                    w += n.a;
                }
            }
            // Alpha stays 0. Opaque red and half-transparent blue neighbours give two thirds red,
            // one third blue.
            if (w > 0) out = Rgba(r / w, g / w, b / w, 0).ToColor();
        }
    }
    return image;
}

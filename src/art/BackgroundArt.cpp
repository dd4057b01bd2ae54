#include "art/BackgroundArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/Sdf.h"

namespace {
constexpr int kW = BackgroundArt::kWidth;
constexpr int kH = BackgroundArt::kHeight;
// Everything smooth is worked out on a coarse grid and blended between its points; only the
// fine pattern and the grain are computed for every pixel. That keeps four full-screen
// pictures well inside the start-up budget.
constexpr int kStep = 8;
constexpr int kGridW = kW / kStep + 2;
constexpr int kGridH = kH / kStep + 2;

struct Theme {
    Rgba top, bottom, glow, pattern;
};

constexpr Theme kThemes[BackgroundArt::kCount] = {
    {Rgba::Hex(0x134B57), Rgba::Hex(0x072029), Rgba::Hex(0x2A8C8C), Rgba::Hex(0x9FF0EA)},
    {Rgba::Hex(0x14305A), Rgba::Hex(0x08152A), Rgba::Hex(0x2D5FA0), Rgba::Hex(0xA8C8FF)},
    {Rgba::Hex(0x1D4A26), Rgba::Hex(0x0A1E12), Rgba::Hex(0x4C9448), Rgba::Hex(0xD8F5C0)},
    {Rgba::Hex(0x2A2656), Rgba::Hex(0x0B2633), Rgba::Hex(0x5B4E9E), Rgba::Hex(0xE0C8FF)},
    {Rgba::Hex(0x5C3414), Rgba::Hex(0x1E1008), Rgba::Hex(0xB87430), Rgba::Hex(0xFFE2A8)},
    {Rgba::Hex(0x4A1A2A), Rgba::Hex(0x14070D), Rgba::Hex(0x8E3440), Rgba::Hex(0xFFB8A0)},
    {Rgba::Hex(0x121C44), Rgba::Hex(0x04060F), Rgba::Hex(0x34448E), Rgba::Hex(0xFFEBB0)},
};

// Fractional part of a value that is never negative; cheaper than std::floor per pixel.
float Fract(float v) {
    return v - static_cast<float>(static_cast<int>(v));
}

// The smooth part at a point: gradient, central glow, faint light discs, vignette; and in
// `.a` the slow field that the fine pattern is drawn from.
Rgba Smooth(int index, float x, float y) {
    const Theme& t = kThemes[index];
    Rgba col = Rgba::Mix(t.top, t.bottom, y / kH);
    float dx = (x - kW * 0.5f) / kW, dy = (y - kH * 0.42f) / kH;
    float r2 = dx * dx + dy * dy;
    col = Rgba::Mix(col, t.glow, 0.32f * std::exp(-r2 * 7.f));
    for (int i = 0; i < 7; ++i) {
        float bx = Noise::Hash(i, index, 41) * kW, by = Noise::Hash(i, index, 42) * kH;
        float br = 60.f + Noise::Hash(i, index, 43) * 110.f;
        float k = 1.f - Sdf::Length(x - bx, y - by) / br;
        if (k > 0) {
            col = Rgba::Mix(col, t.pattern, k * k * (0.035f + 0.03f * Noise::Hash(i, index, 44)));
        }
    }
    float field = 0;
    switch (index) {
        case 0:
            field = (x * 0.8f + y) / 70.f;
            break;
        case 2: {
            float clouds =
                Sdf::Smoothstep(0.45f, 0.8f, Noise::Fractal(x / 180.f, y / 180.f, 3, 31));
            col = Rgba::Mix(col, t.pattern, 0.03f * clouds);
            break;
        }
        case 3:
            // Offset so the field stays positive for Fract.
            field =
                4.f + y / 64.f + 0.9f * std::sin(x / 190.f) + 0.5f * std::sin(x / 97.f + y / 230.f);
            break;
        case 4:  // dunes: long ridges that swell and dip across the picture
            field = 6.f + y / 52.f + 1.4f * std::sin(x / 260.f + y / 400.f) +
                    0.35f * std::sin(x / 83.f);
            break;
        case 6: {  // a milky band across the night sky
            float band = (y - kH * 0.35f - (x - kW * 0.5f) * 0.3f) / (kH * 0.16f);
            col = Rgba::Mix(col, t.glow, 0.22f * std::exp(-band * band));
            break;
        }
        default:
            break;
    }
    col = col.Scaled(1.f - 0.55f * std::min(1.f, r2 * 1.6f));  // vignette
    return {col.r, col.g, col.b, field};
}

// How strongly the fine pattern shows at a pixel, 0..1.
float Pattern(int index, float x, float y, float field) {
    switch (index) {
        case 0: {  // wide diagonal bands of light, a smooth triangle wave
            float s = std::fabs(Fract(field / 6.2831853f) - 0.5f) * 2.f;
            return Sdf::Smoothstep(0.7f, 1.f, s) * 0.6f;
        }
        case 1: {  // a fine hexagon grid
            const float size = 46.f;
            float qx = x / (size * 1.7320508f), qy = y / size;
            int row = static_cast<int>(qy);
            float ox = std::fabs(Fract(qx + (row & 1) * 0.5f) - 0.5f);
            float oy = std::fabs(Fract(qy) - 0.5f);
            float edge = std::max(ox * 1.7320508f, ox * 0.866f + oy * 1.5f);
            return Sdf::Smoothstep(0.8f, 0.87f, edge) * 0.55f;
        }
        case 3:    // slow contour lines
        case 4: {  // and the dunes' sharper ridges
            float line = std::fabs(Fract(field) - 0.5f);
            return Sdf::Smoothstep(index == 3 ? 0.44f : 0.4f, 0.5f, line) * 0.6f;
        }
        case 5: {  // a diamond lattice, like a forge's grating
            float u = Fract((x + y) / 64.f + 8.f), v = Fract((x - y) / 64.f + 16.f);
            float edge = std::max(std::fabs(u - 0.5f), std::fabs(v - 0.5f));
            return Sdf::Smoothstep(0.44f, 0.49f, edge) * 0.55f;
        }
        case 6: {  // stars: at most one in each cell of a coarse grid, at a hashed spot
            constexpr float kCell = 28.f;
            int cx = static_cast<int>(x / kCell), cy = static_cast<int>(y / kCell);
            if (Noise::Hash(cx, cy, 61) > 0.45f) return 0.f;
            float sx = (cx + 0.2f + 0.6f * Noise::Hash(cx, cy, 62)) * kCell;
            float sy = (cy + 0.2f + 0.6f * Noise::Hash(cx, cy, 63)) * kCell;
            float r = 0.8f + 1.6f * Noise::Hash(cx, cy, 64);
            float k = 1.f - Sdf::Length(x - sx, y - sy) / r;
            return k > 0 ? 6.f * k : 0.f;
        }
        default:
            return 0.f;
    }
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

Image Background(int index) {
    std::vector<Rgba> grid(static_cast<size_t>(kGridW) * kGridH);
    for (int gy = 0; gy < kGridH; ++gy) {
        for (int gx = 0; gx < kGridW; ++gx) {
            grid[gy * kGridW + gx] = Smooth(index, gx * kStep, gy * kStep);
        }
    }
    const Rgba pattern = kThemes[index].pattern;
    Image image(kW, kH);
    std::vector<Rgba> row(kGridW);
    uint32_t grain = 0x9E3779B9u + index;
    for (int y = 0; y < kH; ++y) {
        // Blend the two grid rows once, then step along the row span by span.
        const Rgba* above = &grid[(y / kStep) * kGridW];
        const Rgba* below = above + kGridW;
        float ty = (y % kStep + 0.5f) / kStep;
        for (int gx = 0; gx < kGridW; ++gx) {
            row[gx] = Rgba::Mix(above[gx], below[gx], ty);
        }
        Color* out = &image.pixels[static_cast<size_t>(y) * kW];
        for (int gx = 0; gx * kStep < kW; ++gx) {
            const Rgba& a = row[gx];
            const Rgba& b = row[gx + 1];
            Rgba step((b.r - a.r) / kStep, (b.g - a.g) / kStep, (b.b - a.b) / kStep,
                      (b.a - a.a) / kStep);
            Rgba col(a.r + step.r * 0.5f, a.g + step.g * 0.5f, a.b + step.b * 0.5f,
                     a.a + step.a * 0.5f);
            for (int i = 0; i < kStep; ++i) {
                int x = gx * kStep + i;
                float k = 0.045f * Pattern(index, x + 0.5f, y + 0.5f, col.a);
                // Dither by a fraction of a level so the gradients do not band.
                grain ^= grain << 13;
                grain ^= grain >> 17;
                grain ^= grain << 5;
                float n = ((grain & 0xFFFF) / 65535.f - 0.5f) * (1.5f / 255.f);
                out[x] = Color(Byte(col.r + (pattern.r - col.r) * k + n),
                               Byte(col.g + (pattern.g - col.g) * k + n),
                               Byte(col.b + (pattern.b - col.b) * k + n), 255);
                col = Rgba(col.r + step.r, col.g + step.g, col.b + step.b, col.a + step.a);
            }
        }
    }
    return image;
}
}  // namespace

void BackgroundArt::Draw(const ArtSink& sink) {
    for (int i = 0; i < kCount; ++i) {
        DrawOne(i, sink);
    }
}

void BackgroundArt::DrawOne(int index, const ArtSink& sink) {
    sink(Name(index), Background(index));
}

std::string BackgroundArt::Name(int index) {
    return "bg_" + std::to_string(index);
}

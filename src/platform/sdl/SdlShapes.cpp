/*
 * Draws soft-edged circles, rounded rectangles and lines with an SDL renderer. Circles and corners
 * come from white round textures in a ladder of sizes, made on first use, kept until destruction,
 * and tinted and scaled when drawn. Straight bars are stretched copies of one white pixel, and
 * lines are triangles whose edges fade out. The textures belong to the renderer handed in, so this
 * object has to be destroyed before it.
 */
#include "platform/sdl/SdlShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// An inner radius is rounded to a 48th of the outer one, so slightly different thicknesses can
// share a texture instead of each making a new one.
constexpr int kRingSteps = 48;

SDL_Color ToSdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

SdlShapes::SdlShapes(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlShapes::~SdlShapes() {
    for (SDL_Texture* t : discs_) {
        if (t) SDL_DestroyTexture(t);
    }
    for (auto& [key, t] : rings_) {
        SDL_DestroyTexture(t);
    }
    if (white_) SDL_DestroyTexture(white_);
}

// Picks the smallest texture, 16, 32, 64 and so on, that is at least as wide as the circle, so
// that it is scaled down: diameter 50 passes 16 and 32 and gets level 2, which is 64. Beyond the
// last level the largest one is stretched.
int SdlShapes::LevelFor(float diameter) {
    int level = 0;
    while (level < kLevels - 1 && (16 << level) < diameter) {
        ++level;
    }
    return level;
}

// An innerRatio of 0 makes a full disc. Distances run from pixel centres: at size 16 the pixel at
// x 15, y 8 lies about 7.52 from the centre, is covered 0.48 and gets alpha 123.
SDL_Texture* SdlShapes::MakeRoundTexture(int size, float innerRatio) {
    std::vector<Uint32> pixels(static_cast<size_t>(size) * size);
    const float outer = size * 0.5f;
    const float inner = outer * innerRatio;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - outer, dy = y + 0.5f - outer;
            float d = std::sqrt(dx * dx + dy * dy);
            // Coverage by distance to the edge gives a one-pixel soft rim.
            float cover = std::clamp(outer - d, 0.f, 1.f);
            if (inner > 0) cover = std::min(cover, std::clamp(d - inner, 0.f, 1.f));
            Uint32 a = static_cast<Uint32>(std::lround(cover * 255.f));
            // White, so the bytes read the same as RGBA, the format of every other texture
            // of ours: one format keeps the drivers' drawing programs few.
            pixels[static_cast<size_t>(y) * size + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlShapes::Disc(int level) {
    if (!discs_[level]) discs_[level] = MakeRoundTexture(16 << level, 0.f);
    return discs_[level];
}

SDL_Texture* SdlShapes::Ring(int level, float innerRatio) {
    int step = static_cast<int>(std::lround(std::clamp(innerRatio, 0.f, 1.f) * kRingSteps));
    // A thickness as large as the radius leaves no hole, so the plain disc serves.
    if (step == 0) return Disc(level);
    // step is at most 48, so the factor 1000 keeps levels apart: level 2 with step 36 is 2036.
    int key = level * 1000 + step;
    auto it = rings_.find(key);
    if (it != rings_.end()) return it->second;
    SDL_Texture* t = MakeRoundTexture(16 << level, static_cast<float>(step) / kRingSteps);
    rings_[key] = t;
    return t;
}

void SdlShapes::FillCircle(float cx, float cy, float radius, Color color) {
    if (radius <= 0 || color.a == 0) return;
    SDL_Texture* t = Disc(LevelFor(radius * 2));
    if (!t) return;
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    SDL_FRect dst{cx - radius, cy - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void SdlShapes::OutlineCircle(float cx, float cy, float radius, float thickness, Color color) {
    if (radius <= 0 || color.a == 0) return;
    int level = LevelFor(radius * 2);
    // With radius 20 and thickness 5 the ratio is 0.75, step 36. The 64 pixel texture then has an
    // inner radius of 24, which scales down to the wanted 15.
    SDL_Texture* t = Ring(level, 1.f - thickness / radius);
    if (!t) return;
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    SDL_FRect dst{cx - radius, cy - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

SDL_Texture* SdlShapes::White() {
    if (!white_) {
        const Uint32 pixel = 0xFFFFFFFFu;
        white_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (!white_) return nullptr;
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(white_, SDL_ScaleModeLinear);
    }
    return white_;
}

void SdlShapes::Bar(float x, float y, float w, float h, Color color) {
    // The rectangle methods count on this: their bars shrink to nothing when the corners use up a
    // side.
    if (w <= 0 || h <= 0) return;
    // A tinted white texture rather than a plain fill: everything then takes the one textured
    // way through the driver, which builds fewer drawing programs.
    SDL_Texture* white = White();
    if (!white) return;
    SDL_SetTextureColorMod(white, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(white, color.a);
    SDL_FRect r{x, y, w, h};
    SDL_RenderCopyF(renderer_, white, nullptr, &r);
}

// Copies one quarter of the round texture into each corner, radius by radius pixels large. size
// must be that texture's side, or the quarters are cut in the wrong place.
void SdlShapes::Corners(SDL_Texture* round, int size, float x, float y, float w, float h,
                        float radius, Color color) {
    SDL_SetTextureColorMod(round, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(round, color.a);
    const int half = size / 2;
    const SDL_Rect quarter[4] = {
        {0, 0, half, half}, {half, 0, half, half}, {0, half, half, half}, {half, half, half, half}};
    const SDL_FRect place[4] = {{x, y, radius, radius},
                                {x + w - radius, y, radius, radius},
                                {x, y + h - radius, radius, radius},
                                {x + w - radius, y + h - radius, radius, radius}};
    for (int i = 0; i < 4; ++i) {
        SDL_RenderCopyF(renderer_, round, &quarter[i], &place[i]);
    }
}

void SdlShapes::FillRect(float x, float y, float w, float h, float cornerRadius, Color color) {
    if (w <= 0 || h <= 0 || color.a == 0) return;
    // A 100 by 40 box with radius 30 is held to 20; the middle bar is then 60 by 40 and the side
    // bars have no height.
    float r = std::min(cornerRadius, std::min(w, h) * 0.5f);
    if (r < 0.5f) {
        Bar(x, y, w, h, color);
        return;
    }
    int level = LevelFor(r * 2);
    if (SDL_Texture* disc = Disc(level)) Corners(disc, 16 << level, x, y, w, h, r, color);
    // Three bars that do not overlap, so translucent fills stay even.
    Bar(x + r, y, w - 2 * r, h, color);
    Bar(x, y + r, r, h - 2 * r, color);
    Bar(x + w - r, y + r, r, h - 2 * r, color);
}

void SdlShapes::OutlineRect(float x, float y, float w, float h, float cornerRadius, float thickness,
                            Color color) {
    if (w <= 0 || h <= 0 || thickness <= 0 || color.a == 0) return;
    float t = std::min(thickness, std::min(w, h) * 0.5f);
    // The radius is at least t, which keeps 1 - t / r from going below 0 and r from being 0.
    float r = std::min(std::max(cornerRadius, t), std::min(w, h) * 0.5f);
    int level = LevelFor(r * 2);
    if (SDL_Texture* ring = Ring(level, 1.f - t / r)) {
        Corners(ring, 16 << level, x, y, w, h, r, color);
    }
    Bar(x + r, y, w - 2 * r, t, color);
    Bar(x + r, y + h - t, w - 2 * r, t, color);
    Bar(x, y + r, t, h - 2 * r, color);
    Bar(x + w - t, y + r, t, h - 2 * r, color);
}

void SdlShapes::Line(float x0, float y0, float x1, float y1, float thickness, Color color) {
    float dx = x1 - x0, dy = y1 - y0;
    float len = std::sqrt(dx * dx + dy * dy);
    // Also keeps the normal below from dividing by zero.
    if (len < 1e-3f || color.a == 0) return;
    // Hairlines keep one pixel of body and fade instead of vanishing.
    float alpha = std::min(thickness, 1.f);
    // Thickness 0.4 gives alpha 0.4 and half 0.5.
    float half = std::max(thickness, 1.f) * 0.5f;
    float nx = -dy / len, ny = dx / len;
    SDL_Color body = ToSdl(color.WithAlphaF(alpha));
    SDL_Color edge = body;
    edge.a = 0;
    // Body quad plus a one-pixel fringe on each side that fades to nothing: smooth edges
    // without a texture.
    const float core = std::max(half - 0.5f, 0.f);
    const float outer = half + 0.5f;
    auto vertex = [&](float px, float py, float offset, SDL_Color c) {
        return SDL_Vertex{{px + nx * offset, py + ny * offset}, c, {0.5f, 0.5f}};
    };
    // Four pairs of points across the line, from one faded edge to the other. Thickness 4 puts
    // them at -2.5, -1.5, 1.5 and 2.5 from the centre line. The vertices carry the colour, and
    // their texture point is the middle of the white pixel.
    const SDL_Vertex v[8] = {
        vertex(x0, y0, -outer, edge), vertex(x1, y1, -outer, edge), vertex(x0, y0, -core, body),
        vertex(x1, y1, -core, body),  vertex(x0, y0, core, body),   vertex(x1, y1, core, body),
        vertex(x0, y0, outer, edge),  vertex(x1, y1, outer, edge),
    };
    // Two triangles for each of the three strips: fringe, body, fringe.
    static const int kIndices[18] = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
    SDL_RenderGeometry(renderer_, White(), v, 8, kIndices, 18);
}

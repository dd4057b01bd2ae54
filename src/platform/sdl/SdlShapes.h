#pragma once
#include <array>
#include <map>

#include "platform/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

// Anti-aliased circles, rings, rounded rectangles and thick lines for an SDL_Renderer, in
// screen pixels. Round edges come from discs and rings drawn once into textures and scaled,
// so a frame full of shapes costs a few copies, not per-pixel work.
class SdlShapes {
public:
    explicit SdlShapes(SDL_Renderer* renderer);
    ~SdlShapes();
    SdlShapes(const SdlShapes&) = delete;
    SdlShapes& operator=(const SdlShapes&) = delete;

    void FillCircle(float cx, float cy, float radius, Color color);
    void OutlineCircle(float cx, float cy, float radius, float thickness, Color color);
    // x, y is the top-left corner.
    void FillRect(float x, float y, float w, float h, float cornerRadius, Color color);
    void OutlineRect(float x, float y, float w, float h, float cornerRadius, float thickness,
                     Color color);
    void Line(float x0, float y0, float x1, float y1, float thickness, Color color);

private:
    static constexpr int kLevels = 6;  // discs of 16 .. 512 pixels
    // The smallest level at least `diameter` pixels across, so scaling never exceeds 2:1.
    static int LevelFor(float diameter);
    SDL_Texture* Disc(int level);
    // A ring whose hole is `innerRatio` of its outer radius, quantised to a few steps.
    SDL_Texture* Ring(int level, float innerRatio);
    SDL_Texture* MakeRoundTexture(int size, float innerRatio);
    void Corners(SDL_Texture* round, int textureSize, float x, float y, float w, float h,
                 float radius, Color color);
    void Bar(float x, float y, float w, float h, Color color);
    // One white pixel, tinted to fill.
    SDL_Texture* White();

    SDL_Renderer* renderer_;
    std::array<SDL_Texture*, kLevels> discs_{};
    std::map<int, SDL_Texture*> rings_;  // key: level * 1000 + quantised ratio
    SDL_Texture* white_ = nullptr;
};

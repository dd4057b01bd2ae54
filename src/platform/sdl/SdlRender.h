#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Render.h"
#include "platform/sdl/BackdropCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
class SdlShapes;
class TextCache;

// Draws the frame's DrawList with SDL_Renderer: sprites rotated and tinted, shapes, text.
// The list's backdrop is painted into a texture once and copied while it stays the same.
// Frames go straight to the window, unless they are kept: then each is drawn into an offscreen
// texture first and then shown, so the last one can be read back for a screenshot, also with
// the offscreen video driver.
class SdlRender : public Render {
public:
    struct Settings {
        bool vsync = true;
        bool keepFrames = true;
    };
    // Null (with the reason logged) when no renderer can be made for the window.
    static std::unique_ptr<SdlRender> Create(SDL_Window* window, Settings settings);
    ~SdlRender() override;

    void AddTexture(TextureId id, const Image& image) override;
    void RemoveTexture(TextureId id) override;
    void Present(const DrawList& list, const Camera& camera) override;
    bool SaveScreenshot(const std::string& path) override;
    float MeasureText(std::string_view text, float height) override;
    int OutputWidth() const override;
    int OutputHeight() const override;

    // The last presented frame; empty before the first one.
    Image Capture();
    bool HasTexture(TextureId id) const;
    // Background shown where nothing is drawn.
    Color clearColor{12, 24, 38};

private:
    SdlRender(SDL_Renderer* renderer, bool keepFrames);
    struct View;  // camera mapping for one frame
    bool EnsureFrameTarget(int w, int h);
    void ClearTarget();
    void DrawAll(const std::vector<const DrawCommand*>& commands, const View& view);
    // Paints the backdrop into its texture unless it shows it already; false when the backdrop
    // is to be drawn with the rest instead.
    bool PaintBackdrop(const DrawList& backdrop, const View& view);
    BackdropCache::Setting BackdropSetting(const DrawList& backdrop, const View& view) const;
    void DrawSprite(const DrawCommand& c, const View& view);
    void DrawRect(const DrawCommand& c, const View& view);
    void DrawCircle(const DrawCommand& c, const View& view);
    void DrawLine(const DrawCommand& c, const View& view);
    void DrawText(const DrawCommand& c, const View& view);
    // The texture for a draw, asking onMissingTexture for one it lacks.
    SDL_Texture* TextureFor(TextureId id);
    uint32_t VersionOf(TextureId id) const;

    SDL_Renderer* renderer_;
    bool keepFrames_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool presented_ = false;
    std::vector<SDL_Texture*> textures_;     // indexed by TextureId value
    std::vector<uint32_t> textureVersions_;  // by TextureId value: how often it was replaced
    std::unique_ptr<BackdropCache> backdrop_;
    std::unique_ptr<SdlShapes> shapes_;
    std::unique_ptr<TextCache> text_;
};

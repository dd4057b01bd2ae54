#pragma once
#include "platform/Render.h"

// Headless renderer: remembers how much it was asked to draw, so tests can look.
class NullRender : public Render {
public:
    void AddTexture(TextureId, const Image&) override { ++textures; }
    void RemoveTexture(TextureId) override { --textures; }
    void Present(const DrawList& list, const Camera&) override {
        ++frames;
        lastCommandCount = list.Commands().size();
    }
    bool SaveScreenshot(const std::string& path) override;
    // A fixed-advance estimate; good enough for layout without a font.
    float MeasureText(std::string_view text, float height) override {
        return static_cast<float>(text.size()) * height * 0.55f;
    }
    int OutputWidth() const override { return 1136; }
    int OutputHeight() const override { return 640; }

    int textures = 0;
    int frames = 0;
    size_t lastCommandCount = 0;
};

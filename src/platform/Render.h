#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Image.h"

// Draws a frame's DrawList. The simulation never reads anything back from here except text
// widths, which layout needs.
class Render {
public:
    virtual ~Render() = default;
    virtual void AddTexture(TextureId id, const Image& image) = 0;
    // Frees a texture; a later draw of it finds it missing.
    virtual void RemoveTexture(TextureId id) = 0;
    // Asked, on the game's thread, for a texture a draw needs and the renderer lacks; it may
    // add it (AddTexture) before returning, and the draw then uses it.
    std::function<void(TextureId)> onMissingTexture;
    // Asked, on the game's thread, to start painting a family of pictures a screen will soon
    // draw, so that it need not be painted on the spot then.
    std::function<void(const std::string& family)> onArtWanted;
    virtual void Present(const DrawList& list, const Camera& camera) = 0;
    // Writes the last presented frame as a PNG; false (with a logged reason) when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Width in world units of `text` drawn `height` world units tall.
    virtual float MeasureText(std::string_view text, float height) = 0;
    // Window size in pixels; the camera follows it.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
};

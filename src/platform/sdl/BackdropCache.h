#pragma once
#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

// A frame's backdrop painted once into a texture the size of the output, and what it was
// painted from: the same commands, the same mapping onto the screen and the same textures
// mean the same picture, so it is copied instead of drawn again. A backdrop is painted only
// once it has stayed the same for two frames: one that changes every frame would gain nothing,
// and the very first frame comes sooner without it.
class BackdropCache {
public:
    // Everything besides the commands that decides the picture.
    struct Setting {
        int width = 0, height = 0;
        float values[8] = {};  // the camera's mapping onto the output
        // How often each texture the commands draw had been replaced, in their order.
        std::vector<uint32_t> textureVersions;
        bool operator==(const Setting& o) const;
    };

    explicit BackdropCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Whether the texture already shows these commands under this setting.
    bool Shows(const std::vector<DrawCommand>& commands, const Setting& setting) const;
    // Whether the frame before drew the same backdrop without the texture.
    bool SawLastFrame(const std::vector<DrawCommand>& commands, const Setting& setting) const;
    // The backdrop was drawn without the texture this frame.
    void Saw(const std::vector<DrawCommand>& commands, const Setting& setting);
    // A texture to paint into for `setting` (null when none can be made); what it shows is
    // forgotten until Keep.
    SDL_Texture* PaintTarget(const Setting& setting);
    void Keep(const std::vector<DrawCommand>& commands, const Setting& setting);
    SDL_Texture* Texture() const { return texture_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool valid_ = false;  // the texture shows commands_ under setting_
    bool seen_ = false;   // commands_ under setting_ were drawn without it last frame
    Setting setting_;
    std::vector<DrawCommand> commands_;
};

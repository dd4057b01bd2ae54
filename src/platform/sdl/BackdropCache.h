#pragma once
#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

// A frame's backdrop painted once into a texture the size of the output, and what it was
// painted from: the same commands, the same mapping onto the screen and the same textures
// mean the same picture, so it is copied instead of drawn again.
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
    // A texture to paint into for `setting` (null when none can be made); what it shows is
    // forgotten until Keep.
    SDL_Texture* PaintTarget(const Setting& setting);
    void Keep(const std::vector<DrawCommand>& commands, const Setting& setting);
    SDL_Texture* Texture() const { return texture_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool valid_ = false;
    Setting setting_;
    std::vector<DrawCommand> commands_;
};

/*
 * Remembers the commands and setting of the last backdrop and compares later frames with them. The
 * calls follow a sequence: Saw records a frame drawn directly, SawLastFrame recognises it in the
 * next one, PaintTarget gives the texture to paint, and Keep makes Shows answer true for that
 * input.
 */
#include "platform/sdl/BackdropCache.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"

// The floats are compared exactly, so the smallest camera movement counts as a different picture.
bool BackdropCache::Setting::operator==(const Setting& o) const {
    return width == o.width && height == o.height && textureVersions == o.textureVersions &&
           std::equal(std::begin(values), std::end(values), std::begin(o.values));
}

BackdropCache::~BackdropCache() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool BackdropCache::Shows(const std::vector<DrawCommand>& commands, const Setting& setting) const {
    // The four-iterator form also compares lengths, so a list that is merely the beginning of the
    // other does not match.
    return valid_ && setting == setting_ &&
           std::equal(commands.begin(), commands.end(), commands_.begin(), commands_.end(),
                      DrawList::LookTheSame);
}

bool BackdropCache::SawLastFrame(const std::vector<DrawCommand>& commands,
                                 const Setting& setting) const {
    return seen_ && setting == setting_ &&
           std::equal(commands.begin(), commands.end(), commands_.begin(), commands_.end(),
                      DrawList::LookTheSame);
}

void BackdropCache::Saw(const std::vector<DrawCommand>& commands, const Setting& setting) {
    commands_ = commands;
    setting_ = setting;
    valid_ = false;
    seen_ = true;
}

SDL_Texture* BackdropCache::PaintTarget(const Setting& setting) {
    // Both flags fall before anything can fail, so an abandoned paint is not mistaken for a
    // finished one.
    valid_ = false;
    seen_ = false;
    if (texture_ && (setting.width != setting_.width || setting.height != setting_.height)) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     setting.width, setting.height);
        if (!texture_) {
            Log::Error(std::string("Cannot make the backdrop texture: ") + SDL_GetError());
            return nullptr;
        }
        // Copied pixel for pixel onto an output of its own size.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        // Copying replaces what is on the output, alpha included, instead of blending with it.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    setting_ = setting;
    return texture_;
}

// To be called once painting is done, as Shows relies on it from then on.
void BackdropCache::Keep(const std::vector<DrawCommand>& commands, const Setting& setting) {
    commands_ = commands;
    setting_ = setting;
    valid_ = true;
}

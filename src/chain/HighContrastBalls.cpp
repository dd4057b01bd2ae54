/*
 * Swaps a ball's usual picture for its high contrast twin while the player's setting asks for it,
 * and hands back any other picture unchanged. The table of twins is built once, on the first call
 * that finds the setting on.
 */
#include "chain/HighContrastBalls.h"

#include <array>
#include <cstdint>
#include <string>

#include "shell/PlayerSettings.h"

namespace {
constexpr int kColours = 6;

struct Twins {
    std::array<TextureId, kColours> usual;
    std::array<TextureId, kColours> contrast;
    Twins() {
        for (int i = 0; i < kColours; ++i) {
            usual[i] = TextureId::Named("ball_" + std::to_string(i));
            contrast[i] = TextureId::Named("ball_hc_" + std::to_string(i));
        }
    }
};

// Every ball asks every frame: the setting is read again only after a change.
bool Chosen() {
    static uint32_t generation = 0;
    static bool read = false;
    static bool chosen = false;
    // Without `read`, a first call at generation 0 would match the initial value and never ask for
    // the setting.
    if (!read || generation != PlayerSettings::Generation()) {
        chosen = PlayerSettings::HighContrastBalls();
        generation = PlayerSettings::Generation();
        read = true;
    }
    return chosen;
}
}  // namespace

TextureId HighContrastBalls::Shown(TextureId picture) {
    if (!Chosen()) return picture;
    static const Twins twins;
    for (int i = 0; i < kColours; ++i) {
        if (twins.usual[i] == picture) return twins.contrast[i];
    }
    return picture;
}

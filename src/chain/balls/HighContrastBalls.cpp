/*
 * Swaps a colour ball's picture for its high-contrast twin while the player has that set chosen,
 * and passes other pictures through unchanged.
 */
#include "chain/balls/HighContrastBalls.h"

#include <array>
#include <string>

#include "shell/prefs/CachedSetting.h"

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

}  // namespace

TextureId HighContrastBalls::Shown(TextureId picture) {
    // Every ball asks every frame.
    static const CachedSetting chosen(PlayerSettings::HighContrastBalls);
    if (!chosen.Get()) return picture;
    // Built on the first call that finds the set chosen, then kept, so later frames just compare:
    // "ball_2" gives "ball_hc_2".
    static const Twins twins;
    for (int i = 0; i < kColours; ++i) {
        if (twins.usual[i] == picture) return twins.contrast[i];
    }
    return picture;
}

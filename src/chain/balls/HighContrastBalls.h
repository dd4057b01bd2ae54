#pragma once
#include "platform/TextureId.h"

// The colour balls' pictures as the player asked to see them: the usual set, or the
// high-contrast one ("ball_hc_N" for "ball_N"). Only drawing asks; the field is the same.
class HighContrastBalls {
public:
    // `picture` itself, or its high-contrast twin while that set is chosen.
    static TextureId Shown(TextureId picture);
};

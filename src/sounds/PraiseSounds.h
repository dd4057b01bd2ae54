#pragma once
#include "platform/Audio.h"

// Praise for combos, from the smallest (C1) to the biggest (C5), and the booster reward. Each
// step is longer, higher and fuller than the one before, so the player hears the combo grow.
namespace PraiseSounds {
SoundClip C1();
SoundClip C2();
SoundClip C3();
SoundClip C4();
SoundClip C5();
SoundClip Booter();
}  // namespace PraiseSounds

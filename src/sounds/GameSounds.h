#pragma once
#include "platform/Audio.h"

// Effects of ordinary play: the launcher, the chain, items and the level's end.
namespace GameSounds {
SoundClip Shoot();
SoundClip Hit();
SoundClip Explosion();
SoundClip Match();
SoundClip FireBall();
SoundClip MoveBack();
SoundClip Pause();
SoundClip Win();
SoundClip Fail();
SoundClip ChangeColor();
SoundClip Ghost();
SoundClip Rush();
// The click of every button, tab and toggle.
SoundClip ButtonDefault();
}  // namespace GameSounds

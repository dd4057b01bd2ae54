#pragma once
#include "platform/Audio.h"

// Effects of boss levels. The names are the game's identifiers for them; each comment says
// what the sound is for.
namespace BossSounds {
SoundClip Ganchet();
SoundClip Trungboss();
SoundClip Trungcannon();
SoundClip Cannonxuathien();
SoundClip Trungboss2();
SoundClip Boss2xuathien();
SoundClip Trungbossbienhinh();
SoundClip Bossbienhinhban();
SoundClip Bosstrum();
SoundClip Traiphaiboss4();
SoundClip Bangiuaboss4();
SoundClip Boss1chet();
SoundClip Trungcondoi();
SoundClip Canhbao();
}  // namespace BossSounds

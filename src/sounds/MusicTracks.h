#pragma once
#include "platform/Audio.h"
#include "sounds/Sequencer.h"

// The four background tracks. Each loops seamlessly and lasts 20 to 40 seconds.
namespace MusicTracks {
// Home screen: calm and inviting, F major, bells over soft chords.
Score HomeScore();
// Levels: playful G major with a bouncing bass.
Score Main1Score();
// Levels: driving A minor, four on the floor and a running arpeggio.
Score Main2Score();
// Levels: a swung D major shuffle with a marimba tune.
Score Main3Score();

SoundClip Home();
SoundClip Main1();
SoundClip Main2();
SoundClip Main3();
}  // namespace MusicTracks

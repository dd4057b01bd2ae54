#pragma once
#include "platform/Audio.h"
#include "sounds/Sequencer.h"

// The background tracks: one for the home screen and one for each chapter's levels. Each loops
// seamlessly and lasts 20 to 40 seconds.
namespace MusicTracks {
// Home screen: calm and inviting, F major, bells over soft chords.
Score HomeScore();
// Levels: playful G major with a bouncing bass.
Score Main1Score();
// Levels: driving A minor, four on the floor and a running arpeggio.
Score Main2Score();
// Levels: a swung D major shuffle with a marimba tune.
Score Main3Score();
// Levels: a misty E minor with ringing bell arpeggios.
Score Main4Score();
// Levels: a dreamy, lazily swung A-flat major.
Score Main5Score();
// Levels: a fierce D minor riff over a pounding saw bass.
Score Main6Score();
// Levels: a bright, soaring E-flat major finale.
Score Main7Score();

SoundClip Home();
SoundClip Main1();
SoundClip Main2();
SoundClip Main3();
SoundClip Main4();
SoundClip Main5();
SoundClip Main6();
SoundClip Main7();
}  // namespace MusicTracks

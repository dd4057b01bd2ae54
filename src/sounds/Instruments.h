#pragma once
#include <functional>
#include <vector>

#include "sounds/Tone.h"

// An instrument: turns one note (MIDI number, held seconds, velocity 0..1) into tones.
struct Voice {
    std::function<std::vector<Tone>(int midi, float gateSeconds, float velocity)> tones;
    // Struck instruments sound the same however long the note is written, so one rendering
    // serves every length.
    bool followsLength = true;
};

// The band the music tracks are played by. Parameters let tracks colour the same instrument
// differently without a copy of it.
namespace Instruments {
// Round, plucked bass; `wave` Triangle is soft, Saw is driving.
Voice Bass(Waveform wave, float cutoffHz);
// Slow, wide chords under everything; more detune sounds wider and more wavering.
Voice Pad(float detuneCents);
// A singing melody voice with a little vibrato on long notes.
Voice Lead(Waveform wave, float cutoffHz);
// A celesta or marimba-like struck note that rings for `decay` seconds.
Voice Bell(float decay);
// A short muted chord stab.
Voice Pluck(float cutoffHz);
// Kick, snare, hats and rim, selected by General MIDI drum number.
Voice Drums();
}  // namespace Instruments

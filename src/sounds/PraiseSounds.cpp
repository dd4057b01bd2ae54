#include "sounds/PraiseSounds.h"

#include "sounds/EffectMix.h"

namespace PraiseSounds {
namespace {

// A held soft chord under the praise run, in triangles.
void AddChord(EffectMix& mix, std::initializer_list<float> midis, float at, float gate,
              float gain) {
    Tone tone{.wave = Waveform::Triangle,
              .gate = gate,
              .envelope = {0.01f, 0.2f, 0.5f, 0.3f},
              .gain = gain};
    for (float midi : midis) {
        tone.hz = NoteHz(midi);
        mix.Add(tone, at);
    }
}

}  // namespace

// Two bells in C.
SoundClip C1() {
    return EffectMix(0.6f).Arpeggio({84, 88}, 0.08f, 0.4f).Build();
}

// Three plucked notes in D.
SoundClip C2() {
    EffectMix mix(0.65f);
    const float notes[] = {74, 78, 81};
    for (int i = 0; i < 3; ++i) {
        mix.Strike(Waveform::Triangle, NoteHz(notes[i]), 0, 0.3f, 1.f, 0.08f * i);
        mix.Strike(Waveform::Sine, NoteHz(notes[i] + 12), 0, 0.15f, 0.3f, 0.08f * i);
    }
    return mix.Build();
}

// Four bells in E, up to the octave.
SoundClip C3() {
    EffectMix mix(0.7f);
    mix.Arpeggio({88, 92, 95, 100}, 0.07f, 0.45f);
    AddChord(mix, {64, 68, 71}, 0.21f, 0.3f, 0.25f);
    return mix.Build();
}

// Five bright square notes in F over a bass.
SoundClip C4() {
    EffectMix mix(0.75f);
    Tone note{.wave = Waveform::Square,
              .pulseWidth = 0.3f,
              .gate = 0.07f,
              .envelope = {0.004f, 0.05f, 0.6f, 0.08f},
              .gain = 0.5f,
              .filter = FilterMode::LowPass,
              .cutoffHz = 3500};
    const float notes[] = {72, 77, 81, 84, 89};
    for (int i = 0; i < 5; ++i) {
        note.hz = NoteHz(notes[i]);
        mix.Add(note, 0.07f * i);
    }
    mix.Strike(Waveform::Triangle, NoteHz(41), 0, 0.6f, 0.8f, 0.28f);
    AddChord(mix, {65, 69, 72}, 0.28f, 0.35f, 0.25f);
    return mix.Bell(101, 0.28f, 0.5f, 0.4f).Build();
}

// A quick run in G, a full chord and a sparkle on top.
SoundClip C5() {
    EffectMix mix(0.8f);
    mix.Arpeggio({79, 81, 83, 86, 88, 91, 95}, 0.05f, 0.35f, 0.8f);
    AddChord(mix, {55, 59, 62, 67}, 0.35f, 0.5f, 0.3f);
    mix.Strike(Waveform::Triangle, NoteHz(43), 0, 0.8f, 0.8f, 0.35f);
    return mix.Arpeggio({103, 107, 110}, 0.04f, 0.3f, 0.3f, 0.45f).Build();
}

// Booster earned: a rising power-up sweep that lands on a bell chord.
SoundClip Booter() {
    Tone charge{.wave = Waveform::Square,
                .pulseWidth = 0.3f,
                .hz = 220,
                .endHz = 880,
                .gate = 0.35f,
                .envelope = {0.02f, 0.1f, 0.8f, 0.05f},
                .gain = 0.6f,
                .vibratoHz = 20,
                .vibratoSemitones = 0.3f,
                .filter = FilterMode::LowPass,
                .cutoffHz = 800,
                .cutoffEndHz = 5000};
    EffectMix mix(0.75f);
    mix.Add(charge);
    for (float midi : {84.f, 88.f, 91.f}) {
        mix.Bell(midi, 0.4f, 0.6f, 0.6f);
    }
    return mix.Build();
}

}  // namespace PraiseSounds

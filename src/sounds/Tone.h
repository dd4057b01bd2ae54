#pragma once
#include <cstdint>
#include <vector>

#include "sounds/Envelope.h"
#include "sounds/Filter.h"
#include "sounds/Oscillator.h"

class Signal;

// One synthesised sound event: an oscillator with a pitch sweep and vibrato, shaped by an
// envelope and an optionally sweeping filter. Effects and instrument notes are sums of these.
struct Tone {
    Waveform wave = Waveform::Sine;
    float pulseWidth = 0.5f;
    float hz = 440.f;
    float endHz = 0.f;         // 0 keeps the pitch; otherwise an exponential glide to it
    float sweepSeconds = 0.f;  // 0 glides over the whole sound
    float gate = 0.1f;         // seconds held before the release
    Envelope envelope;
    float gain = 1.f;
    float vibratoHz = 0.f;
    float vibratoSemitones = 0.f;
    float detuneCents = 0.f;  // a pair of oscillators this far apart sounds wider and softer
    FilterMode filter = FilterMode::None;
    float cutoffHz = 2000.f;
    float cutoffEndHz = 0.f;  // 0 keeps the cutoff
    float resonance = 0.f;
    uint64_t seed = 1;  // noise seed, so layered noise tones differ

    float Seconds() const { return envelope.Length(gate); }
    std::vector<float> Render(int sampleRate) const;
    // Mixes the rendered tone into `out` from `startSeconds` on.
    void MixInto(Signal& out, float startSeconds) const;
};

// Frequency of a MIDI note number (69 is A4 at 440 Hz).
float NoteHz(float midi);

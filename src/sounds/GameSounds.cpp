#include "sounds/GameSounds.h"

#include "sounds/EffectMix.h"

namespace GameSounds {

// A light "thwip": a falling triangle with a puff of air.
SoundClip Shoot() {
    return EffectMix(0.7f)
        .Strike(Waveform::Triangle, 1100, 260, 0.12f)
        .Strike(Waveform::Sine, 550, 180, 0.1f, 0.5f)
        .Noise(FilterMode::BandPass, 2500, 800, 0.05f, 0.25f)
        .Build();
}

// Ball meets ball: a short wooden tock.
SoundClip Hit() {
    return EffectMix(0.6f)
        .Strike(Waveform::Sine, 700, 480, 0.07f)
        .Strike(Waveform::Triangle, 1400, 0, 0.03f, 0.3f)
        .Noise(FilterMode::BandPass, 3000, 0, 0.015f, 0.3f, 0.f, 0.3f)
        .Build();
}

// Balls bursting: a soft thump under a falling hiss, with a little glitter.
SoundClip Explosion() {
    return EffectMix(0.8f)
        .Noise(FilterMode::LowPass, 4000, 250, 0.45f)
        .Strike(Waveform::Sine, 140, 45, 0.3f, 0.8f)
        .Bell(84, 0.03f, 0.2f, 0.15f)
        .Bell(91, 0.07f, 0.2f, 0.12f)
        .Build();
}

// A group cleared: two rising chime notes.
SoundClip Match() {
    return EffectMix(0.65f).Arpeggio({88, 95}, 0.07f, 0.35f).Build();
}

// Hammer and bomb rain: a rising whoosh over a low growl.
SoundClip FireBall() {
    Tone whoosh{.wave = Waveform::Noise,
                .gate = 0.35f,
                .envelope = {0.15f, 0.2f, 0.6f, 0.3f},
                .filter = FilterMode::BandPass,
                .cutoffHz = 400,
                .cutoffEndHz = 3000,
                .resonance = 0.4f};
    Tone growl{.wave = Waveform::Saw,
               .hz = 110,
               .endHz = 55,
               .gate = 0.35f,
               .envelope = {0.05f, 0.2f, 0.5f, 0.3f},
               .gain = 0.4f,
               .filter = FilterMode::LowPass,
               .cutoffHz = 400};
    return EffectMix(0.75f)
        .Add(whoosh)
        .Add(growl)
        .Noise(FilterMode::LowPass, 600, 0, 0.5f, 0.4f)
        .Build();
}

// Chains pushed back: a wobbling fall, like a tape rewinding.
SoundClip MoveBack() {
    Tone rewind{.wave = Waveform::Square,
                .pulseWidth = 0.3f,
                .hz = 880,
                .endHz = 220,
                .gate = 0.45f,
                .envelope = {0.02f, 0.1f, 0.8f, 0.1f},
                .vibratoHz = 12,
                .vibratoSemitones = 0.6f,
                .filter = FilterMode::LowPass,
                .cutoffHz = 1800};
    Tone under = rewind;
    under.wave = Waveform::Triangle;
    under.hz = 440;
    under.endHz = 110;
    under.gain = 0.6f;
    under.filter = FilterMode::None;
    return EffectMix(0.65f).Add(rewind).Add(under).Build();
}

// Chains stopped: a falling run of icy bells over a trembling shimmer.
SoundClip Pause() {
    Tone shimmer{.hz = 2093,
                 .gate = 0.4f,
                 .envelope = {0.05f, 0.2f, 0.4f, 0.3f},
                 .gain = 0.2f,
                 .vibratoHz = 9,
                 .vibratoSemitones = 0.3f};
    return EffectMix(0.6f).Arpeggio({96, 91, 88, 84}, 0.08f, 0.5f).Add(shimmer).Build();
}

// Level won: a short fanfare, C major up to a held top note over a chord.
SoundClip Win() {
    EffectMix mix(0.8f);
    Tone lead{.wave = Waveform::Square,
              .pulseWidth = 0.25f,
              .gate = 0.1f,
              .envelope = {0.005f, 0.05f, 0.7f, 0.05f},
              .gain = 0.6f,
              .filter = FilterMode::LowPass,
              .cutoffHz = 3000};
    const float melody[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        lead.hz = NoteHz(melody[i]);
        mix.Add(lead, 0.12f * static_cast<float>(i));
    }
    lead.hz = NoteHz(84);
    lead.gate = 0.6f;
    lead.envelope.release = 0.3f;
    lead.vibratoHz = 5.5f;
    lead.vibratoSemitones = 0.15f;
    mix.Add(lead, 0.36f);
    Tone chord{.wave = Waveform::Triangle,
               .gate = 0.7f,
               .envelope = {0.02f, 0.3f, 0.6f, 0.4f},
               .gain = 0.35f};
    for (float midi : {60.f, 64.f, 67.f, 48.f}) {
        chord.hz = NoteHz(midi);
        mix.Add(chord, 0.36f);
    }
    return mix.Arpeggio({96, 100, 103}, 0.06f, 0.3f, 0.25f, 0.9f).Build();
}

// Level lost: a gentle falling "womp", ending on a wavering note.
SoundClip Fail() {
    EffectMix mix(0.7f);
    Tone step{.wave = Waveform::Triangle, .gate = 0.22f, .envelope = {0.01f, 0.1f, 0.7f, 0.05f}};
    const float melody[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        step.hz = NoteHz(melody[i]);
        mix.Add(step, 0.25f * static_cast<float>(i));
    }
    step.hz = NoteHz(64);
    step.gate = 0.6f;
    step.envelope.release = 0.3f;
    step.vibratoHz = 5;
    step.vibratoSemitones = 0.3f;
    mix.Add(step, 0.75f);
    Tone low = step;
    low.wave = Waveform::Sine;
    low.hz = NoteHz(52);
    low.gain = 0.5f;
    return mix.Add(low, 0.75f).Build();
}

// A ball changing colour: a rising, fluttering sine with sparkles.
SoundClip ChangeColor() {
    Tone rise{.hz = 600,
              .endHz = 1800,
              .sweepSeconds = 0.25f,
              .gate = 0.2f,
              .envelope = {0.02f, 0.1f, 0.6f, 0.1f},
              .vibratoHz = 18,
              .vibratoSemitones = 0.5f};
    return EffectMix(0.6f)
        .Add(rise)
        .Bell(96, 0.1f, 0.25f, 0.4f)
        .Bell(100, 0.18f, 0.25f, 0.4f)
        .Build();
}

// An eerie breathy hum that drifts up.
SoundClip Ghost() {
    Tone hum{.hz = 520,
             .endHz = 700,
             .gate = 0.6f,
             .envelope = {0.25f, 0.2f, 0.8f, 0.4f},
             .vibratoHz = 4,
             .vibratoSemitones = 1.f};
    Tone fifth = hum;
    fifth.hz = 780;
    fifth.endHz = 1050;
    fifth.gain = 0.4f;
    fifth.detuneCents = 12;
    Tone breath{.wave = Waveform::Noise,
                .gate = 0.6f,
                .envelope = {0.3f, 0.2f, 0.5f, 0.4f},
                .gain = 0.15f,
                .filter = FilterMode::HighPass,
                .cutoffHz = 3000};
    return EffectMix(0.55f).Add(hum).Add(fifth).Add(breath).Build();
}

// What is left of a cleared path pours into the hole: a rising rush of air over a falling
// glide, ending in a soft low thud.
SoundClip Rush() {
    Tone air{.wave = Waveform::Noise,
             .gate = 0.45f,
             .envelope = {0.08f, 0.15f, 0.6f, 0.25f},
             .gain = 0.7f,
             .filter = FilterMode::BandPass,
             .cutoffHz = 500,
             .cutoffEndHz = 2600,
             .resonance = 0.5f};
    Tone glide{.wave = Waveform::Triangle,
               .hz = 660,
               .endHz = 150,
               .gate = 0.45f,
               .envelope = {0.02f, 0.15f, 0.6f, 0.2f},
               .gain = 0.45f,
               .vibratoHz = 14,
               .vibratoSemitones = 0.4f};
    Tone thud{.hz = 110, .endHz = 50, .gate = 0.05f, .envelope = {0.005f, 0.15f, 0.f, 0.1f}};
    return EffectMix(0.6f).Add(air).Add(glide).Add(thud, 0.5f).Build();
}

// A soft, short click.
SoundClip ButtonDefault() {
    return EffectMix(0.5f)
        .Strike(Waveform::Sine, 1500, 900, 0.03f)
        .Noise(FilterMode::BandPass, 4000, 0, 0.008f, 0.3f)
        .Build();
}

}  // namespace GameSounds

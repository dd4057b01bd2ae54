#include "sounds/BossSounds.h"

#include "sounds/EffectMix.h"

namespace BossSounds {

// Balls near the hole: two soft falling beeps.
SoundClip Ganchet() {
    Tone beep{.wave = Waveform::Square,
              .hz = NoteHz(81),
              .gate = 0.09f,
              .envelope = {0.005f, 0.03f, 0.7f, 0.03f},
              .filter = FilterMode::LowPass,
              .cutoffHz = 2000};
    Tone second = beep;
    second.hz = NoteHz(76);
    return EffectMix(0.55f).Add(beep).Add(second, 0.14f).Build();
}

// A boss is hit: a thud with a short metallic ring.
SoundClip Trungboss() {
    return EffectMix(0.8f)
        .Strike(Waveform::Sine, 200, 80, 0.2f)
        .Noise(FilterMode::BandPass, 1200, 0, 0.12f, 0.6f, 0.f, 0.5f)
        .Strike(Waveform::Triangle, 620, 0, 0.15f, 0.3f)
        .Strike(Waveform::Sine, 874, 0, 0.12f, 0.2f)
        .Build();
}

// A boss fires: a cannon boom.
SoundClip Trungcannon() {
    return EffectMix(0.8f)
        .Noise(FilterMode::LowPass, 1500, 200, 0.4f)
        .Strike(Waveform::Sine, 90, 40, 0.35f, 0.9f)
        .Strike(Waveform::Square, 2000, 0, 0.01f, 0.2f)
        .Build();
}

// The cannon is hit: two clanks and a charging hum.
SoundClip Cannonxuathien() {
    Tone charge{.wave = Waveform::Saw,
                .hz = 150,
                .endHz = 600,
                .gate = 0.3f,
                .envelope = {0.05f, 0.1f, 0.7f, 0.1f},
                .gain = 0.6f,
                .filter = FilterMode::LowPass,
                .cutoffHz = 300,
                .cutoffEndHz = 3000};
    return EffectMix(0.7f)
        .Noise(FilterMode::BandPass, 2500, 0, 0.05f, 1.f, 0.f, 0.6f)
        .Noise(FilterMode::BandPass, 1900, 0, 0.05f, 0.8f, 0.09f, 0.6f)
        .Add(charge, 0.05f)
        .Build();
}

// The second boss is hit or moves: a rubbery boing.
SoundClip Trungboss2() {
    Tone boing{.wave = Waveform::Triangle,
               .hz = 260,
               .endHz = 150,
               .gate = 0.3f,
               .envelope = Envelope::Percussive(0.3f),
               .vibratoHz = 16,
               .vibratoSemitones = 1.5f};
    return EffectMix(0.7f).Add(boing).Noise(FilterMode::LowPass, 500, 0, 0.06f, 0.6f).Build();
}

// The second boss enters: a low swell that opens up.
SoundClip Boss2xuathien() {
    Tone swell{.wave = Waveform::Saw,
               .hz = 55,
               .endHz = 82.4f,
               .gate = 0.9f,
               .envelope = {0.5f, 0.2f, 1.f, 0.4f},
               .detuneCents = 15,
               .filter = FilterMode::LowPass,
               .cutoffHz = 200,
               .cutoffEndHz = 1800};
    Tone sub{.hz = 55, .gate = 0.9f, .envelope = {0.4f, 0.2f, 1.f, 0.4f}, .gain = 0.6f};
    Tone air{.wave = Waveform::Noise,
             .gate = 0.9f,
             .envelope = {0.6f, 0.2f, 1.f, 0.4f},
             .gain = 0.3f,
             .filter = FilterMode::LowPass,
             .cutoffHz = 800};
    return EffectMix(0.75f).Add(swell).Add(sub).Add(air).Build();
}

// The transforming boss is hit: an inharmonic metallic ring.
SoundClip Trungbossbienhinh() {
    return EffectMix(0.7f)
        .Strike(Waveform::Sine, 430, 0, 0.3f)
        .Strike(Waveform::Sine, 1120, 0, 0.2f, 0.5f)
        .Strike(Waveform::Sine, 1580, 0, 0.15f, 0.3f)
        .Noise(FilterMode::HighPass, 4000, 0, 0.01f, 0.4f)
        .Build();
}

// The transforming boss fires: a laser zap.
SoundClip Bossbienhinhban() {
    Tone zap{.wave = Waveform::Square,
             .pulseWidth = 0.2f,
             .hz = 1800,
             .endHz = 250,
             .sweepSeconds = 0.18f,
             .gate = 0.2f,
             .envelope = Envelope::Percussive(0.2f),
             .filter = FilterMode::LowPass,
             .cutoffHz = 5000};
    return EffectMix(0.65f).Add(zap).Strike(Waveform::Saw, 900, 120, 0.2f, 0.4f).Build();
}

// The chief boss fires or changes: a deep roar.
SoundClip Bosstrum() {
    Tone roar{.wave = Waveform::Saw,
              .hz = 70,
              .gate = 0.6f,
              .envelope = {0.05f, 0.2f, 0.8f, 0.3f},
              .vibratoHz = 6,
              .vibratoSemitones = 1.f,
              .detuneCents = 25,
              .filter = FilterMode::LowPass,
              .cutoffHz = 900,
              .cutoffEndHz = 300};
    Tone rumble{.wave = Waveform::Noise,
                .gate = 0.6f,
                .envelope = {0.05f, 0.2f, 0.8f, 0.3f},
                .gain = 0.5f,
                .filter = FilterMode::LowPass,
                .cutoffHz = 1200,
                .cutoffEndHz = 300};
    return EffectMix(0.8f).Add(roar).Add(rumble).Build();
}

// The fourth boss fires left and right: two quick shots at different pitches.
SoundClip Traiphaiboss4() {
    return EffectMix(0.65f)
        .Strike(Waveform::Triangle, 1300, 400, 0.1f)
        .Strike(Waveform::Triangle, 1000, 300, 0.1f, 1.f, 0.12f)
        .Build();
}

// The fourth boss fires down the middle: one heavy shot.
SoundClip Bangiuaboss4() {
    Tone shot{.wave = Waveform::Square,
              .hz = 600,
              .endHz = 120,
              .gate = 0.22f,
              .envelope = Envelope::Percussive(0.22f),
              .gain = 0.7f,
              .filter = FilterMode::LowPass,
              .cutoffHz = 2500};
    return EffectMix(0.75f).Add(shot).Strike(Waveform::Sine, 150, 50, 0.25f).Build();
}

// A boss is defeated: a string of blasts, a falling groan, then a bright chord.
SoundClip Boss1chet() {
    EffectMix mix(0.85f);
    mix.Noise(FilterMode::LowPass, 5000, 150, 1.f).Strike(Waveform::Sine, 120, 35, 0.8f);
    for (float at : {0.25f, 0.5f}) {
        mix.Noise(FilterMode::LowPass, 3000, 200, 0.4f, 0.6f, at);
        mix.Strike(Waveform::Sine, 100, 40, 0.3f, 0.6f, at);
    }
    Tone groan{.wave = Waveform::Saw,
               .hz = 400,
               .endHz = 80,
               .gate = 0.5f,
               .envelope = {0.05f, 0.2f, 0.6f, 0.2f},
               .gain = 0.4f,
               .filter = FilterMode::LowPass,
               .cutoffHz = 800,
               .cutoffEndHz = 100};
    mix.Add(groan, 0.2f);
    return mix.Arpeggio({84, 88, 91, 96}, 0.06f, 0.6f, 0.5f, 0.9f).Build();
}

// A small flying enemy is hit: two squeaks over a tap.
SoundClip Trungcondoi() {
    return EffectMix(0.6f)
        .Strike(Waveform::Sine, 2200, 3200, 0.05f)
        .Strike(Waveform::Sine, 2400, 3400, 0.05f, 0.8f, 0.07f)
        .Noise(FilterMode::LowPass, 800, 0, 0.05f, 0.5f)
        .Build();
}

// Warning before a boss attack: a soft two-tone alarm, three times.
SoundClip Canhbao() {
    EffectMix mix(0.6f);
    Tone tone{.wave = Waveform::Square,
              .gate = 0.11f,
              .envelope = {0.01f, 0.02f, 0.8f, 0.02f},
              .filter = FilterMode::LowPass,
              .cutoffHz = 1800};
    for (int i = 0; i < 6; ++i) {
        tone.hz = i % 2 == 0 ? 880.f : 660.f;
        mix.Add(tone, 0.13f * i);
    }
    return mix.Build();
}

}  // namespace BossSounds

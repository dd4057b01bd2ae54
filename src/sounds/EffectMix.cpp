/*
 * Collects tones with their start times and renders them only in Build. Strike, Bell, Arpeggio and
 * Noise all end in Add and return the mix, so calls chain. Build sizes one buffer for the tone
 * that ends last, sums the tones into it, then evens out the result.
 */
#include "sounds/EffectMix.h"

#include <algorithm>

#include "sounds/Signal.h"

namespace {
constexpr float kTailSeconds = 0.02f;  // lets filters ring out before the edge fade
constexpr float kEdgeFadeSeconds = 0.002f;
}  // namespace

EffectMix& EffectMix::Add(const Tone& tone, float at) {
    tones_.push_back({tone, at});
    return *this;
}

EffectMix& EffectMix::Strike(Waveform wave, float hz, float endHz, float decay, float gain,
                             float at) {
    Tone tone{.wave = wave,
              .hz = hz,
              .endHz = endHz,
              .gate = decay,
              .envelope = Envelope::Percussive(decay),
              .gain = gain};
    return Add(tone, at);
}

EffectMix& EffectMix::Bell(float midi, float at, float decay, float gain) {
    const float hz = NoteHz(midi);
    const float partials[][3] = {{1.f, 1.f, 1.f}, {2.f, 0.5f, 0.35f}, {3.f, 0.25f, 0.12f}};
    // With the limit at 9922.5 Hz, a 4000 Hz bell keeps its 8000 Hz partial and drops the 12000 Hz
    // one. The ratios rise, so the first one over the limit can end the loop.
    for (const auto& [ratio, decayShare, gainShare] : partials) {
        // A partial above what the rate can hold would fold back as a wrong, harsh pitch.
        if (hz * ratio > 0.45f * kRenderRate) break;
        Strike(Waveform::Sine, hz * ratio, 0, decay * decayShare, gain * gainShare, at);
    }
    return *this;
}

EffectMix& EffectMix::Arpeggio(std::initializer_list<float> midis, float step, float decay,
                               float gain, float at) {
    for (float midi : midis) {
        Bell(midi, at, decay, gain);
        at += step;
    }
    return *this;
}

EffectMix& EffectMix::Noise(FilterMode mode, float cutoffHz, float cutoffEndHz, float decay,
                            float gain, float at, float resonance) {
    // The seed follows the number of tones already placed, so bursts within one mix get different
    // seeds, starting from 1.
    Tone tone{.wave = Waveform::Noise,
              .gate = decay,
              .envelope = Envelope::Percussive(decay),
              .gain = gain,
              .filter = mode,
              .cutoffHz = cutoffHz,
              .cutoffEndHz = cutoffEndHz,
              .resonance = resonance,
              .seed = tones_.size() + 1};
    return Add(tone, at);
}

SoundClip EffectMix::Build() const {
    float seconds = 0;
    for (const auto& p : tones_) {
        seconds = std::max(seconds, p.at + p.tone.Seconds());
    }
    // A last tone ending at 0.5 s gives 0.52 s, about 11466 samples.
    Signal mix(kRenderRate, static_cast<size_t>((seconds + kTailSeconds) * kRenderRate));
    for (const auto& p : tones_) {
        p.tone.MixInto(mix, p.at);
    }
    // The order matters: removing the offset after the fade would shift the edges off zero, and
    // normalising last makes the level hold for the finished samples.
    mix.RemoveDc();
    mix.FadeEdges(kEdgeFadeSeconds);
    mix.Normalise(level_);
    return mix.ToClip(true);
}

#pragma once
#include <initializer_list>
#include <vector>

#include "platform/Audio.h"
#include "sounds/Tone.h"

// Builds a one-shot effect from tones placed in time, then evens it out into a clip: no DC,
// edges at zero, loudest sample at the effect's own level (soft ticks stay softer than bangs).
class EffectMix {
public:
    // Made at half rate and doubled into the clip, as the music is: the effects have little
    // above 10 kHz, and start-up time halves.
    static constexpr int kRenderRate = 22050;

    explicit EffectMix(float level) : level_(level) {}

    EffectMix& Add(const Tone& tone, float at = 0.f);
    // A struck tone that rises at once and dies away over `decay` seconds.
    EffectMix& Strike(Waveform wave, float hz, float endHz, float decay, float gain = 1.f,
                      float at = 0.f);
    // A soft bell: a sine with two quieter, quicker partials.
    EffectMix& Bell(float midi, float at, float decay = 0.4f, float gain = 1.f);
    // Bells one after another, `step` seconds apart.
    EffectMix& Arpeggio(std::initializer_list<float> midis, float step, float decay,
                        float gain = 1.f, float at = 0.f);
    // A burst of filtered noise; the cutoff glides from `cutoffHz` to `cutoffEndHz` if set.
    EffectMix& Noise(FilterMode mode, float cutoffHz, float cutoffEndHz, float decay,
                     float gain = 1.f, float at = 0.f, float resonance = 0.f);

    SoundClip Build() const;

private:
    struct Placed {
        Tone tone;
        float at;
    };
    float level_;
    std::vector<Placed> tones_;
};

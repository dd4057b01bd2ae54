#include "sounds/Tone.h"

#include <algorithm>
#include <cmath>

#include "sounds/Signal.h"

namespace {

// Envelope, vibrato and filter sweep change slowly, so they are worked out once per block and
// the envelope interpolated between; only the oscillator and filter run per sample.
constexpr size_t kBlock = 32;

// Ratio by which a value must grow every sample to go from `from` to `to` in `samples`.
float GrowthPerSample(float from, float to, float samples) {
    if (from <= 0 || to <= 0 || samples < 1) return 1.f;
    return std::pow(to / from, 1.f / samples);
}

}  // namespace

float NoteHz(float midi) {
    return 440.f * std::exp2((midi - 69.f) / 12.f);
}

std::vector<float> Tone::Render(int sampleRate) const {
    const float rate = static_cast<float>(sampleRate);
    const size_t length = static_cast<size_t>(std::ceil(Seconds() * rate));
    std::vector<float> out(length, 0.f);

    const float sweepSamples = (sweepSeconds > 0 ? sweepSeconds : Seconds()) * rate;
    const float pitchGrowth = endHz > 0 ? GrowthPerSample(hz, endHz, sweepSamples) : 1.f;
    const bool cutoffSweeps = filter != FilterMode::None && cutoffEndHz > 0;
    const float cutoffGrowth =
        cutoffSweeps ? GrowthPerSample(cutoffHz, cutoffEndHz, static_cast<float>(length)) : 1.f;

    const bool paired = detuneCents != 0 && wave != Waveform::Noise;
    const float spread = std::exp2(detuneCents / 1200.f);
    Oscillator upper(wave, pulseWidth, seed);
    Oscillator lower(wave, pulseWidth, seed + 1);
    lower.SetPhase(0.37f);  // unaligned phases keep the pair from starting as one loud spike
    Filter shaper(filter);
    shaper.SetCutoff(cutoffHz, rate, resonance);
    const float vibratoDepth = std::exp2(vibratoSemitones / 12.f) - 1.f;

    const float blockGrowth = std::pow(pitchGrowth, static_cast<float>(kBlock));
    float step = hz / rate;  // pitch as a fraction of the rate, before vibrato
    float block[kBlock];
    float pair[kBlock];
    for (size_t begin = 0; begin < length; begin += kBlock) {
        const size_t count = std::min(length - begin, kBlock);
        const float t0 = static_cast<float>(begin) / rate;
        const float glide = static_cast<float>(begin) < sweepSamples ? pitchGrowth : 1.f;
        const float wobble =
            vibratoHz > 0 ? 1.f + vibratoDepth * Oscillator::Sine(vibratoHz * t0) : 1.f;
        if (paired) {
            upper.Fill(block, count, step * wobble * spread, glide);
            lower.Fill(pair, count, step * wobble / spread, glide);
            for (size_t i = 0; i < count; ++i) {
                block[i] = 0.5f * (block[i] + pair[i]);
            }
        } else {
            upper.Fill(block, count, step * wobble, glide);
        }
        if (glide != 1.f) step *= blockGrowth;
        if (cutoffSweeps && begin > 0) {
            shaper.SetCutoff(cutoffHz * std::pow(cutoffGrowth, static_cast<float>(begin)), rate,
                             resonance);
        }
        shaper.Process(block, count);

        const float level = envelope.At(t0, gate) * gain;
        const float levelEnd = envelope.At(static_cast<float>(begin + count) / rate, gate) * gain;
        const float levelStep = (levelEnd - level) / static_cast<float>(count);
        for (size_t i = 0; i < count; ++i) {
            out[begin + i] = block[i] * (level + levelStep * static_cast<float>(i));
        }
    }
    return out;
}

void Tone::MixInto(Signal& out, float startSeconds) const {
    out.Mix(Render(out.Rate()), out.At(startSeconds));
}

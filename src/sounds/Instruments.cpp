/*
 * Builds each instrument as a closure: the factory captures its colour parameters by value, and
 * the returned Voice turns one note into a fresh vector of Tone layers, so notes share no state.
 * Velocity scales only the gain. Pitch comes from NoteHz, except in the drums, where the number
 * picks a sound. Bass, Pad and Lead take their gate from the written length, while Bell, Pluck and
 * Drums go through Struck, which marks them as independent of it.
 */
#include "sounds/Instruments.h"

#include <utility>

#include "sounds/Pattern.h"

namespace Instruments {
namespace {

// Struck instruments sound the same whatever length a note is written with.
Voice Struck(decltype(Voice::tones) tones) {
    // The false lands in `followsLength`, so a function passed here must ignore its gate argument;
    // otherwise one rendering could not stand for every length.
    return {std::move(tones), false};
}

}  // namespace

Voice Bass(Waveform wave, float cutoffHz) {
    return {[=](int midi, float gate, float velocity) {
        const float hz = NoteHz(static_cast<float>(midi));
        // The gate is cut to 85% of the written length, so a 0.4 s note is held for 0.34 s and
        // repeated notes stay apart. The filter closes from twice the cutoff down to it, 1000 to
        // 500 Hz for a cutoff of 500, which brightens the attack.
        Tone body{.wave = wave,
                  .hz = hz,
                  .gate = gate * 0.85f,
                  .envelope = {0.005f, 0.15f, 0.6f, 0.06f},
                  .gain = 0.7f * velocity,
                  .filter = FilterMode::LowPass,
                  .cutoffHz = cutoffHz * 2.f,
                  .cutoffEndHz = cutoffHz};
        // This second layer has no filter, so the note keeps its weight at low cutoffs; `wave` and
        // `cutoffHz` colour only the first layer.
        Tone round{.hz = hz,
                   .gate = gate * 0.85f,
                   .envelope = {0.005f, 0.2f, 0.7f, 0.06f},
                   .gain = 0.5f * velocity};
        return std::vector<Tone>{body, round};
    }};
}

Voice Pad(float detuneCents) {
    return {[=](int midi, float gate, float velocity) {
        // A detuned pair of triangles: soft without a filter, and cheap for long chords.
        Tone wide{.wave = Waveform::Triangle,
                  .hz = NoteHz(static_cast<float>(midi)),
                  .gate = gate,
                  .envelope = {0.4f, 0.5f, 0.7f, 0.5f},
                  .gain = 0.5f * velocity,
                  .detuneCents = detuneCents};
        return std::vector<Tone>{wide};
    }};
}

Voice Lead(Waveform wave, float cutoffHz) {
    return {[=](int midi, float gate, float velocity) {
        // Vibrato only on held notes; on short ones it just sounds out of tune.
        const bool held = gate > 0.3f;
        // `held` looks at the written gate, before the cut to 90%: a 0.32 s note still gets
        // vibrato although it is held for only 0.288 s.
        Tone tone{.wave = wave,
                  .pulseWidth = 0.35f,
                  .hz = NoteHz(static_cast<float>(midi)),
                  .gate = gate * 0.9f,
                  .envelope = {0.01f, 0.1f, 0.7f, 0.12f},
                  .gain = 0.5f * velocity,
                  .vibratoHz = held ? 5.f : 0.f,
                  .vibratoSemitones = held ? 0.12f : 0.f,
                  .filter = FilterMode::LowPass,
                  .cutoffHz = cutoffHz};
        return std::vector<Tone>{tone};
    }};
}

Voice Bell(float decay) {
    return Struck([=](int midi, float, float velocity) {
        const float hz = NoteHz(static_cast<float>(midi));
        std::vector<Tone> partials;
        const float ratios[] = {1.f, 2.f, 3.f};
        const float gains[] = {0.6f, 0.2f, 0.07f};
        for (int i = 0; i < 3; ++i) {
            // Higher partials fade sooner, as in a struck bar: a decay of 1.2 gives 1.2, 0.6 and
            // 0.4 s.
            const float d = decay / static_cast<float>(1 + i);
            partials.push_back(Tone{.hz = hz * ratios[i],
                                    .gate = d,
                                    .envelope = Envelope::Percussive(d),
                                    .gain = gains[i] * velocity});
        }
        return partials;
    });
}

Voice Pluck(float cutoffHz) {
    return Struck([=](int midi, float, float velocity) {
        // The length is fixed at 0.18 s, and the filter falls to 30% of its start, 1400 to 420 Hz,
        // so the bright attack dulls at once.
        Tone tone{.wave = Waveform::Square,
                  .hz = NoteHz(static_cast<float>(midi)),
                  .gate = 0.18f,
                  .envelope = Envelope::Percussive(0.18f),
                  .gain = 0.4f * velocity,
                  .filter = FilterMode::LowPass,
                  .cutoffHz = cutoffHz,
                  .cutoffEndHz = cutoffHz * 0.3f};
        return std::vector<Tone>{tone};
    });
}

Voice Drums() {
    return Struck([](int midi, float, float velocity) {
        // Both helpers capture by reference, which holds because they are used only within this
        // call. The drum number doubles as the noise seed, so a drum starts from the same seed on
        // every hit.
        auto noise = [&](FilterMode mode, float cutoff, float decay, float gain,
                         float resonance = 0.f) {
            return Tone{.wave = Waveform::Noise,
                        .gate = decay,
                        .envelope = Envelope::Percussive(decay),
                        .gain = gain * velocity,
                        .filter = mode,
                        .cutoffHz = cutoff,
                        .resonance = resonance,
                        .seed = static_cast<uint64_t>(midi)};
        };
        // The pitch drops during the first 30% of the decay: the kick falls from 150 to 48 Hz in
        // 0.075 s of its 0.25 s, then stays low.
        auto struck = [&](float hz, float endHz, float decay, float gain) {
            return Tone{.hz = hz,
                        .endHz = endHz,
                        .sweepSeconds = decay * 0.3f,
                        .gate = decay,
                        .envelope = Envelope::Percussive(decay),
                        .gain = gain * velocity};
        };
        switch (midi) {
            case Pattern::kKick:
                return std::vector<Tone>{struck(150, 48, 0.25f, 1.f),
                                         noise(FilterMode::LowPass, 3000, 0.008f, 0.3f)};
            case Pattern::kSnare:
                return std::vector<Tone>{noise(FilterMode::BandPass, 1800, 0.16f, 0.9f, 0.2f),
                                         struck(190, 160, 0.08f, 0.5f)};
            case Pattern::kClosedHat:
                return std::vector<Tone>{noise(FilterMode::HighPass, 7000, 0.04f, 0.35f)};
            case Pattern::kOpenHat:
                return std::vector<Tone>{noise(FilterMode::HighPass, 6000, 0.22f, 0.3f)};
            case Pattern::kRim:
                return std::vector<Tone>{noise(FilterMode::BandPass, 2500, 0.03f, 0.6f, 0.7f),
                                         struck(800, 0, 0.02f, 0.4f)};
            default:
                // An unknown drum number yields no tones instead of an error, so a new drum stays
                // silent until it has a case here.
                return std::vector<Tone>{};
        }
    });
}

}  // namespace Instruments

#include "sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void Signal::Mix(const std::vector<float>& source, size_t offset, float gain) {
    const size_t length = samples_.size();
    if (length == 0) return;
    if (looped_) offset %= length;
    size_t i = 0;
    while (i < source.size()) {
        if (offset >= length) {
            if (!looped_) return;
            offset = 0;
        }
        // Copy in contiguous runs so the wrap costs one branch per run, not per sample.
        const size_t run = std::min(source.size() - i, length - offset);
        for (size_t k = 0; k < run; ++k) {
            samples_[offset + k] += source[i + k] * gain;
        }
        i += run;
        offset += run;
    }
}

size_t Signal::At(float seconds) const {
    return static_cast<size_t>(std::lround(std::max(0.f, seconds) * static_cast<float>(rate_)));
}

float Signal::Peak() const {
    float peak = 0;
    for (float s : samples_) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void Signal::Normalise(float peak) {
    const float current = Peak();
    if (current <= 0) return;
    const float scale = peak / current;
    for (float& s : samples_) {
        s *= scale;
    }
}

void Signal::RemoveDc() {
    if (samples_.empty()) return;
    if (looped_) {
        // Subtracting the mean keeps the loop exactly periodic, which a filter would not.
        double sum = 0;
        for (float s : samples_) {
            sum += s;
        }
        const float mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
        for (float& s : samples_) {
            s -= mean;
        }
        return;
    }
    // One-pole DC blocker at about 20 Hz; it starts from silence, so the attack is untouched.
    const float r = 1.f - 2.f * std::numbers::pi_v<float> * 20.f / static_cast<float>(rate_);
    float previousIn = 0, previousOut = 0;
    for (float& s : samples_) {
        const float out = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void Signal::FadeEdges(float seconds) {
    const size_t n = std::min(At(seconds), samples_.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float ramp = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= ramp;
        samples_[samples_.size() - 1 - i] *= ramp;
    }
}

namespace {

// Written so the conversion loops vectorise: scale and shift positive, clamp, then truncate,
// which rounds to nearest (std::lround would be a library call per sample).
inline int16_t ToInt16(float s) {
    float shifted = s * 32767.f + 32768.5f;
    shifted = shifted < 1.f ? 1.f : shifted;
    shifted = shifted > 65535.f ? 65535.f : shifted;
    return static_cast<int16_t>(static_cast<int>(shifted) - 32768);
}

}  // namespace

SoundClip Signal::ToClip(bool doubleRate) const {
    SoundClip clip;
    clip.channels = 1;
    const size_t n = samples_.size();
    if (!doubleRate) {
        clip.sampleRate = rate_;
        clip.samples.resize(n);
        for (size_t i = 0; i < n; ++i) {
            clip.samples[i] = ToInt16(samples_[i]);
        }
        return clip;
    }
    clip.sampleRate = rate_ * 2;
    clip.samples.resize(n * 2);
    const float* x = samples_.data();
    int16_t* y = clip.samples.data();
    for (size_t i = 0; i < n; ++i) {
        y[2 * i] = ToInt16(x[i]);
    }
    // The new points half-way between old ones, from eight neighbours (a windowed-sinc
    // half-band filter): the music's mirror images above the old Nyquist stay faint.
    constexpr float h0 = 0.6104f, h1 = -0.1461f, h2 = 0.0392f, h3 = -0.0035f;
    auto halfway = [&](auto at, long i) {
        return h0 * (at(i) + at(i + 1)) + h1 * (at(i - 1) + at(i + 2)) +
               h2 * (at(i - 2) + at(i + 3)) + h3 * (at(i - 3) + at(i + 4));
    };
    const long length = static_cast<long>(n);
    auto inside = [x](long j) { return x[j]; };
    for (long i = 3; i + 4 < length; ++i) {
        y[2 * i + 1] = ToInt16(halfway(inside, i));
    }
    // Near the ends the neighbours reach past them: around the seam for a loop, else silence.
    auto across = [&](long j) {
        if (j >= 0 && j < length) return x[j];
        return looped_ ? x[(j % length + length) % length] : 0.f;
    };
    for (long i = 0; i < std::min(3L, length); ++i) {
        y[2 * i + 1] = ToInt16(halfway(across, i));
    }
    for (long i = std::max(3L, length - 4); i < length; ++i) {
        y[2 * i + 1] = ToInt16(halfway(across, i));
    }
    return clip;
}

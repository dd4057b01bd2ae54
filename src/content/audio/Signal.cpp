#include "content/audio/Signal.h"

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
        for (size_t k = 0; k < run; ++k)
            samples_[offset + k] += source[i + k] * gain;
        i += run;
        offset += run;
    }
}

size_t Signal::At(float seconds) const {
    return static_cast<size_t>(std::lround(std::max(0.f, seconds) * static_cast<float>(rate_)));
}

float Signal::Peak() const {
    float peak = 0;
    for (float s : samples_)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void Signal::Normalise(float peak) {
    const float current = Peak();
    if (current <= 0) return;
    const float scale = peak / current;
    for (float& s : samples_)
        s *= scale;
}

void Signal::RemoveDc() {
    if (samples_.empty()) return;
    if (looped_) {
        // Subtracting the mean keeps the loop exactly periodic, which a filter would not.
        double sum = 0;
        for (float s : samples_)
            sum += s;
        const float mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
        for (float& s : samples_)
            s -= mean;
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

int16_t ToInt16(float s) {
    // Rounds half away from zero by hand: std::lround is a slow library call here.
    const float scaled = std::clamp(s, -1.f, 1.f) * 32767.f;
    return static_cast<int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

}  // namespace

SoundClip Signal::ToClip(bool doubleRate) const {
    SoundClip clip;
    clip.channels = 1;
    const size_t n = samples_.size();
    if (!doubleRate) {
        clip.sampleRate = rate_;
        clip.samples.resize(n);
        for (size_t i = 0; i < n; ++i)
            clip.samples[i] = ToInt16(samples_[i]);
        return clip;
    }
    clip.sampleRate = rate_ * 2;
    clip.samples.resize(n * 2);
    // The half-way points from four neighbours (a half-band interpolator): far fewer mirror
    // images of the music above the old Nyquist than from straight-line interpolation.
    auto at = [&](size_t i, int offset) {
        const long j = static_cast<long>(i) + offset;
        if (j >= 0 && j < static_cast<long>(n)) return samples_[j];
        if (!looped_) return 0.f;
        return samples_[(j + static_cast<long>(n)) % static_cast<long>(n)];
    };
    for (size_t i = 0; i < n; ++i) {
        const bool inside = i >= 1 && i + 2 < n;
        const float before = inside ? samples_[i - 1] : at(i, -1);
        const float next = inside ? samples_[i + 1] : at(i, 1);
        const float after = inside ? samples_[i + 2] : at(i, 2);
        clip.samples[2 * i] = ToInt16(samples_[i]);
        clip.samples[2 * i + 1] = ToInt16((9.f * (samples_[i] + next) - (before + after)) / 16.f);
    }
    return clip;
}

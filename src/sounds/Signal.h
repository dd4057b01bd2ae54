#pragma once
#include <cstddef>
#include <vector>

#include "platform/Audio.h"

// Mono float samples at a fixed rate, the working form of every sound before it becomes a
// 16-bit clip. A looped signal wraps whatever is mixed past its end back to its start, so a
// note ringing over the loop point is heard at the start instead of being cut with a click.
class Signal {
public:
    Signal(int sampleRate, size_t length, bool looped = false)
        : rate_(sampleRate), looped_(looped), samples_(length, 0.f) {}

    int Rate() const { return rate_; }
    bool Looped() const { return looped_; }
    size_t Length() const { return samples_.size(); }
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `source * gain` from sample `offset` on; past the end it wraps when looped and is
    // dropped otherwise.
    void Mix(const std::vector<float>& source, size_t offset, float gain = 1.f);
    void Mix(const Signal& source, size_t offset, float gain = 1.f) {
        Mix(source.samples_, offset, gain);
    }
    // Sample offset of a time in seconds.
    size_t At(float seconds) const;

    float Peak() const;
    // Scales so that the loudest sample reaches `peak` (silence stays silence).
    void Normalise(float peak);
    // Takes out any constant offset: a mean for loops, a gentle high-pass for one-shots.
    void RemoveDc();
    // Ramps the first and last milliseconds to zero so a one-shot never starts or ends on a step.
    void FadeEdges(float seconds);
    // The 16-bit clip. With `doubleRate` the clip has twice the rate, the new samples
    // interpolated; a loop interpolates across its seam too.
    SoundClip ToClip(bool doubleRate = false) const;

private:
    int rate_;
    bool looped_;
    std::vector<float> samples_;
};

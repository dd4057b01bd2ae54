#include "sounds/Envelope.h"

#include <algorithm>

namespace {

// Level while the note is held: rise, curved fall to the sustain level, hold.
float HeldLevel(const Envelope& e, float t) {
    const float attack = std::max(e.attack, 0.001f);
    if (t < attack) return t / attack;
    t -= attack;
    if (e.decay > 0 && t < e.decay) {
        const float rest = 1.f - t / e.decay;
        return e.sustain + (1.f - e.sustain) * rest * rest;
    }
    return e.sustain;
}

}  // namespace

float Envelope::At(float t, float gate) const {
    if (t <= 0) return 0.f;
    if (t < gate) return HeldLevel(*this, t);
    const float fromGate = HeldLevel(*this, gate);
    if (release <= 0) return 0.f;
    const float rest = 1.f - (t - gate) / release;
    return rest > 0 ? fromGate * rest * rest : 0.f;
}

#pragma once

// Attack, decay, sustain, release. Starts and ends at exactly zero, so no sound made with it
// clicks at its edges. The note is held for `gate` seconds, then released.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;  // level held after the decay, 0..1
    float release = 0.1f;

    float At(float t, float gate) const;
    float Length(float gate) const { return gate + release; }

    // A struck or plucked sound: rises at once and dies away over `decay`, no hold.
    static Envelope Percussive(float decay, float attack = 0.002f) {
        return {attack, decay, 0.f, 0.01f};
    }
};

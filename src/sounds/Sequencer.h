#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "sounds/Instruments.h"

// A looping piece: lines of notes played by instruments, repeated to fill the loop.
struct Score {
    struct Line {
        Voice voice;
        std::string pattern;  // see Pattern; repeated until the loop is full
        int stepsPerBeat = 2;
        float gain = 1.f;
        bool echo = false;  // sent through the track's echo
    };
    float bpm = 120.f;
    int bars = 8;       // of four beats
    float swing = 0.f;  // delay of every second step, as a fraction of a step
    float echoBeats = 0.75f;
    float echoFeedback = 0.3f;
    std::vector<Line> lines = {};
};

// Renders a score into a clip that loops without a seam: every note ringing past the loop end
// is wrapped onto its start, and the echo wraps too, so the last sample leads into the first
// exactly as any two neighbouring samples do. Notes that repeat are synthesised once.
class Sequencer {
public:
    // Music is made at half rate and doubled at the end: it has little above 10 kHz and this
    // halves the start-up cost.
    static constexpr int kRenderRate = 22050;

    static SoundClip Render(const Score& score);
    static float LoopSeconds(const Score& score) { return score.bars * 4 * 60.f / score.bpm; }
};

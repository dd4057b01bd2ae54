/*
 * Renders a score by mixing each line's notes into one of two looped signals, a dry one and an
 * echo bus. Patterns are repeated until the loop is full, and each distinct note is rendered once
 * and then mixed wherever it recurs. The echo bus is folded into the dry signal before offset
 * removal and level scaling, so both act on the finished mix.
 */
#include "sounds/Sequencer.h"

#include <cmath>
#include <map>
#include <tuple>

#include "sounds/Pattern.h"
#include "sounds/Signal.h"

namespace {

constexpr float kMusicPeak = 0.7f;
constexpr int kEchoTaps = 3;

// Everything that makes one rendered note sound different from another.
using NoteKey = std::tuple<size_t, int, int, float>;  // line, midi, steps, velocity

// Tones may differ in length, so the sum grows to the longest one and shorter tones simply stop
// contributing.
std::vector<float> RenderNote(const Voice& voice, int midi, float gate, float velocity) {
    std::vector<float> sum;
    for (const Tone& tone : voice.tones(midi, gate, velocity)) {
        const std::vector<float> part = tone.Render(Sequencer::kRenderRate);
        if (part.size() > sum.size()) sum.resize(part.size(), 0.f);
        for (size_t i = 0; i < part.size(); ++i) {
            sum[i] += part[i];
        }
    }
    return sum;
}

// Adds the bus and its repeats, each later and quieter, to `out`; they wrap around the loop.
void MixWithEcho(Signal& out, const Signal& bus, float delaySeconds, float feedback) {
    out.Mix(bus, 0);
    const size_t delay = bus.At(delaySeconds) % bus.Length();
    // A delay of zero, or of a whole number of loops, would stack the repeats on the notes
    // themselves, so only the bus is mixed.
    if (delay == 0) return;
    float gain = feedback;
    // With a feedback of 0.3 the three repeats have gains of 0.3, 0.09 and 0.027.
    for (int tap = 1; tap <= kEchoTaps; ++tap, gain *= feedback) {
        out.Mix(bus, (delay * tap) % bus.Length(), gain);
    }
}

}  // namespace

SoundClip Sequencer::Render(const Score& score) {
    const float beatSeconds = 60.f / score.bpm;
    const int beats = score.bars * 4;
    // At 120 bpm, 8 bars are 32 beats of 0.5 s, so 16 s or 352800 samples.
    Signal main(kRenderRate, static_cast<size_t>(std::lround(beats * beatSeconds * kRenderRate)),
                true);
    Signal echoBus(kRenderRate, main.Length(), true);
    std::map<NoteKey, std::vector<float>> rendered;

    for (size_t lineIndex = 0; lineIndex < score.lines.size(); ++lineIndex) {
        const Score::Line& line = score.lines[lineIndex];
        const int patternSteps = Pattern::Steps(line.pattern);
        // With zero steps the repeat loop below would never reach loopSteps.
        if (patternSteps == 0) continue;
        const std::vector<NoteEvent> events = Pattern::Parse(line.pattern);
        const float stepSeconds = beatSeconds / static_cast<float>(line.stepsPerBeat);
        const int loopSteps = beats * line.stepsPerBeat;
        Signal& bus = line.echo ? echoBus : main;

        for (int repeat = 0; repeat * patternSteps < loopSteps; ++repeat) {
            for (const NoteEvent& event : events) {
                const int step = repeat * patternSteps + event.step;
                // Events come in step order, so once one is past the loop the rest of this repeat
                // is too.
                if (step >= loopSteps) break;
                // Parity is taken from the step in the loop, so a pattern with an odd number of
                // steps swings different notes on alternate repeats.
                const float swing = step % 2 == 1 ? score.swing * stepSeconds : 0.f;
                const size_t at = main.At(static_cast<float>(step) * stepSeconds + swing);
                const float gate = static_cast<float>(event.lengthSteps) * stepSeconds;
                for (const NoteEvent::Note& note : event.notes) {
                    // A voice that ignores length gets 0 here, so its notes share one rendering,
                    // made with the gate of the first one met.
                    const int length = line.voice.followsLength ? event.lengthSteps : 0;
                    const NoteKey key{lineIndex, note.midi, length, note.velocity};
                    auto found = rendered.find(key);
                    if (found == rendered.end()) {
                        found = rendered
                                    .emplace(key,
                                             RenderNote(line.voice, note.midi, gate, note.velocity))
                                    .first;
                    }
                    // The line's gain is applied while mixing and is not part of the cached
                    // samples.
                    bus.Mix(found->second, at, line.gain);
                }
            }
        }
    }

    MixWithEcho(main, echoBus, score.echoBeats * beatSeconds, score.echoFeedback);
    // The offset goes first because subtracting it moves the peak that Normalise measures.
    main.RemoveDc();
    main.Normalise(kMusicPeak);
    return main.ToClip(true);
}

/*
 * Writes the music as text and turns it into clips. Each score function fills a Score with tempo,
 * length and echo, then adds lines that pair an instrument with a pattern string, its steps per
 * beat and a gain; the matching clip function passes that score to Sequencer::Render. Bars hold
 * four beats, so they have 4, 8 or 16 steps at 1, 2 or 4 steps per beat. A line may spell out
 * fewer bars than the score has, but its count divides the total evenly, which lets the parts end
 * together.
 */
#include "sounds/MusicTracks.h"

#include <string>

namespace MusicTracks {
namespace {

using Instruments::Bass;
using Instruments::Bell;
using Instruments::Drums;
using Instruments::Lead;
using Instruments::Pad;
using Instruments::Pluck;

// Silence for `bars` bars of `stepsPerBar` steps, so a line can come in later in the loop.
std::string RestBars(int bars, int stepsPerBar) {
    // No bar marks are written, only rests, and the trailing space keeps the last one apart from
    // the text appended after it. `stepsPerBar` must match the line's own grid, 8 at two steps per
    // beat, or the entry shifts. Zero bars give an empty string.
    std::string text;
    for (int i = 0; i < bars * stepsPerBar; ++i) {
        text += ". ";
    }
    return text;
}

}  // namespace

Score HomeScore() {
    // Twelve bars are 48 beats, about 31.3 s at 92 bpm. The designated fields must stay in the
    // order in which Score declares them, or this does not compile.
    Score s{.bpm = 92, .bars = 12, .echoBeats = 0.75f, .echoFeedback = 0.3f};
    // The four chords are Fmaj7, Dm7, Bbmaj7 and C7, and the last pulls back to F when the loop
    // restarts. Adjacent string pieces are joined as they stand, so each one needs its trailing
    // space to keep bar marks and notes apart.
    s.lines.push_back({Pad(7),
                       "F3+A3+C4+E4 - - - | D3+F3+A3+C4 - - - | Bb2+D3+F3+A3 - - - | "
                       "C3+E3+G3+Bb3 - - -",
                       1, 0.8f});
    // The roots follow the pad bar by bar. The closing E2 sits a semitone below F2 and leads into
    // the first bar again.
    s.lines.push_back({Bass(Waveform::Triangle, 500),
                       "F2 - - - C3 - - - | D2 - - - A2 - - - | Bb1 - - - F2 - - - | "
                       "C2 - - - G2 - E2 -",
                       2, 0.8f});
    s.lines.push_back({Pluck(1400),
                       "F4 C5 A4 C5 E5 C5 A4 C5 | D4 A4 F4 A4 C5 A4 F4 A4 | "
                       "Bb3 F4 D4 F4 A4 F4 D4 F4 | C4 G4 E4 G4 Bb4 G4 E4 G4",
                       2, 0.35f});
    // The tune spans all 12 bars over three rounds of the four chords. Bell ignores the written
    // length, so dashes only space the notes out; each rings by its own 1.2 s decay.
    s.lines.push_back({Bell(1.2f),
                       "A5 - - G5 F5 - C5 - | D5 - F5 - A5 - - - | G5 - F5 - D5 - F5 - | "
                       "E5 - - - . . . . | A5 - - Bb5 C6 - A5 - | F5 - - - D5 - F5 - | "
                       "G5 - A5 - Bb5 - D6 - | C6 - - - Bb5 - G5 - | A5 - C6 - A5 - F5 - | "
                       "D5 - E5 - F5 - A5 - | G5 - - F5 D5 - G5 - | E5 - - - G5 - - -",
                       2, 0.9f, true});
    s.lines.push_back({Drums(), ". h . h . h . h", 2, 0.25f});
    return s;
}

Score Main1Score() {
    // Sixteen bars are 64 beats, about 31 s at 124 bpm. The echo of half a beat is about 0.24 s,
    // exactly one step of the lines written at two steps per beat.
    Score s{.bpm = 124, .bars = 16, .echoBeats = 0.5f, .echoFeedback = 0.25f};
    s.lines.push_back({Bass(Waveform::Square, 700),
                       "G2 . G3 . D3 . G3 D3 | E2 . E3 . B2 . E3 B2 | C2 . C3 . G2 . C3 G2 | "
                       "D2 . D3 . A2 . D3 F#2",
                       2, 0.8f});
    // Four bars at sixteen steps each; the last bar swaps its ending for a fill that leads back to
    // the start.
    s.lines.push_back({Drums(),
                       "K . h . S . h . K . h k S . h h | K . h . S . h . K . h k S . h h | "
                       "K . h . S . h . K . h k S . h h | K . h . S . h . K k S . s s S S",
                       4, 0.7f});
    // Chords fall only on the second half of each beat, between the bass notes on the beat, which
    // gives the bounce.
    s.lines.push_back({Pluck(2200),
                       ". G3+B3+D4 . G3+B3+D4 . G3+B3+D4 . G3+B3+D4 | "
                       ". G3+B3+E4 . G3+B3+E4 . G3+B3+E4 . G3+B3+E4 | "
                       ". G3+C4+E4 . G3+C4+E4 . G3+C4+E4 . G3+C4+E4 | "
                       ". F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4 . F#3+A3+D4",
                       2, 0.3f});
    // Single steps last about 0.24 s and stay under Lead's 0.3 s limit, so only notes lengthened
    // by a dash get vibrato.
    s.lines.push_back({Lead(Waveform::Square, 2600),
                       "D5 . B4 . G4 . B4 D5 | E5 - D5 . B4 - G4 . | C5 . E5 . G5 - E5 . | "
                       "F#5 - - E5 D5 - . . | G5 . D5 . B4 . D5 G5 | A5 - G5 . E5 . D5 . | "
                       "E5 . C5 . E5 . G5 . | F#5 - A5 - D5 - - .",
                       2, 0.8f, true});
    s.lines.push_back({Pad(10),
                       "G3+B3+D4 - - - | G3+B3+E4 - - - | G3+C4+E4 - - - | "
                       "F#3+A3+D4 - - -",
                       1, 0.35f});
    return s;
}

Score Main2Score() {
    // 64 beats at 136 bpm take about 28.2 s.
    Score s{.bpm = 136, .bars = 16, .echoBeats = 0.75f, .echoFeedback = 0.3f};
    s.lines.push_back({Bass(Waveform::Saw, 600),
                       "A2 A2 A3 A2 A2 A2 A3 A2 | F2 F2 F3 F2 F2 F2 F3 F2 | "
                       "C3 C3 C4 C3 C3 C3 C4 C3 | G2 G2 G3 G2 G2 G2 G3 B2",
                       2, 0.75f});
    s.lines.push_back(
        {Drums(),
         "K h H h k+S h H h K h H h k+S h O h | K h H h k+S h H h K h H h k+S h O h | "
         "K h H h k+S h H h K h H h k+S h O h | K h H h k+S h H h K S s S k+S S S S",
         4, 0.7f});
    // At four steps per beat a note lasts about 0.11 s, too short for Lead's vibrato. The gain of
    // 0.35 is half that of the melody below, so the run stays in the background.
    s.lines.push_back({Lead(Waveform::Saw, 1800),
                       "A4 C5 E5 A5 E5 C5 A4 C5 E5 A5 E5 C5 A4 C5 E5 C5 | "
                       "F4 A4 C5 F5 C5 A4 F4 A4 C5 F5 C5 A4 F4 A4 C5 A4 | "
                       "C5 E5 G5 C6 G5 E5 C5 E5 G5 C6 G5 E5 C5 E5 G5 E5 | "
                       "G4 B4 D5 G5 D5 B4 G4 B4 D5 G5 D5 B4 G4 B4 D5 B4",
                       4, 0.35f, true});
    // Eight bars of eight rests, 64 steps, hold the melody back until bar 9, and its own eight
    // bars then fill the sixteen. Changing either part means changing the other so that the sum
    // stays at 16.
    s.lines.push_back({Lead(Waveform::Square, 3000),
                       RestBars(8, 8) +
                           "A5 - - G5 E5 - C5 - | F5 - - E5 C5 - A4 - | G5 - E5 - C6 - B5 - | "
                           "D6 - - - B5 - G5 - | C6 - B5 - A5 - E5 - | F5 - A5 - C6 - A5 - | "
                           "G5 - - E5 G5 - C6 - | B5 - - - D6 - B5 -",
                       2, 0.7f, true});
    s.lines.push_back({Pad(14),
                       "A3+C4+E4 - - - | F3+A3+C4 - - - | G3+C4+E4 - - - | "
                       "G3+B3+D4 - - -",
                       1, 0.4f});
    return s;
}

Score Main3Score() {
    // With swing on, the echo is a whole beat, about 0.56 s, so repeats of a late off-beat fall on
    // the next late off-beat instead of between the two.
    Score s{.bpm = 108, .bars = 12, .swing = 0.33f, .echoBeats = 1.f, .echoFeedback = 0.2f};
    // Each bar ends on a note next to the following root: C#3 before B1, A2 before G1, F#2
    // semitones from A1's neighbour tones, and C#3 before the return to D2.
    s.lines.push_back({Bass(Waveform::Triangle, 800),
                       "D2 . A2 . D3 . C#3 . | B1 . F#2 . B2 . A2 . | G1 . D2 . G2 . F#2 . | "
                       "A1 . E2 . A2 . C#3 .",
                       2, 0.9f});
    s.lines.push_back({Drums(),
                       "K h S h k k+h S o | K h S h k k+h S h | K h S h k k+h S o | "
                       "K h S h k+r r S r",
                       2, 0.6f});
    // The two stabs in each bar sit on the second and sixth steps, which the bass leaves empty.
    s.lines.push_back({Pluck(1800),
                       ". D4+F#4+A4 . . . D4+F#4+A4 . . | . D4+F#4+B4 . . . D4+F#4+B4 . . | "
                       ". D4+G4+B4 . . . D4+G4+B4 . . | . C#4+E4+A4 . . . C#4+E4+A4 . .",
                       2, 0.4f});
    // The decay of 0.5 s is less than two steps of about 0.28 s, so notes die quickly and the tune
    // sounds more like wood than metal.
    s.lines.push_back({Bell(0.5f),
                       "F#5 A5 D6 A5 F#5 . E5 . | D5 F#5 B5 - A5 . F#5 . | G5 . B5 . D6 B5 G5 . | "
                       "A5 - - G5 E5 - C#5 . | D5 F#5 A5 F#5 D6 - A5 . | B5 - A5 F#5 D5 . F#5 . | "
                       "G5 A5 B5 G5 D5 . G5 . | E5 - F#5 - G5 - C#6 . | D6 . A5 . F#5 . A5 . | "
                       "B5 . F#5 . D5 . F#5 . | G5 B5 D6 B5 G5 . B5 . | A5 - - - E5 . C#5 .",
                       2, 1.f, true});
    return s;
}

Score Main4Score() {
    Score s{.bpm = 100, .bars = 12, .echoBeats = 0.75f, .echoFeedback = 0.35f};
    // The fourth chord is D major with F# at the bottom, and the bass line starts that bar on F#1
    // to match.
    s.lines.push_back({Pad(9),
                       "E3+G3+B3+D4 - - - | C3+E3+G3+B3 - - - | G2+B2+D3+F#3 - - - | "
                       "F#2+A2+D3 - - -",
                       1, 0.6f});
    s.lines.push_back({Bass(Waveform::Triangle, 500),
                       "E2 - - - B2 - E2 - | C2 - - - G2 - C2 - | G1 - - - D2 - G1 - | "
                       "F#1 - - - A1 - D2 -",
                       2, 0.8f});
    // A step lasts 0.15 s and a note decays over 0.6 s, so each note overlaps the next three and
    // the run blurs into a chord. A longer decay would thicken it.
    s.lines.push_back({Bell(0.6f),
                       "E4 G4 B4 D5 F#5 D5 B4 G4 E4 G4 B4 D5 F#5 D5 B4 G4 | "
                       "C4 E4 G4 B4 D5 B4 G4 E4 C4 E4 G4 B4 D5 B4 G4 E4 | "
                       "G3 B3 D4 F#4 A4 F#4 D4 B3 G3 B3 D4 F#4 A4 F#4 D4 B3 | "
                       "F#3 A3 D4 F#4 A4 F#4 D4 A3 F#3 A3 D4 F#4 A4 F#4 D4 A3",
                       4, 0.25f, true});
    // Four bars of rests plus eight of tune make up the twelve. The longer decay and three times
    // the arpeggio's gain lift this bell above the other one.
    s.lines.push_back({Bell(1.4f),
                       RestBars(4, 8) +
                           "B5 - - A5 G5 - E5 - | G5 - - - E5 - - - | D5 - F#5 - A5 - G5 - | "
                           "F#5 - - - D5 - - - | B5 - - D6 B5 - A5 - | G5 - E5 - G5 - B5 - | "
                           "A5 - - G5 F#5 - D5 - | E5 - - - . . . .",
                       2, 0.75f, true});
    s.lines.push_back({Drums(), ". h . h r h . h | . h . h r h . o", 2, 0.3f});
    return s;
}

Score Main5Score() {
    // The whole-beat echo, about 0.65 s, keeps repeats in step with the swing here too.
    Score s{.bpm = 92, .bars = 12, .swing = 0.25f, .echoBeats = 1.f, .echoFeedback = 0.3f};
    s.lines.push_back({Pad(12),
                       "Ab3+C4+Eb4+G4 - - - | F3+Ab3+C4+Eb4 - - - | Db3+F3+Ab3+C4 - - - | "
                       "Eb3+G3+Bb3+D4 - - -",
                       1, 0.55f});
    // The first three bars leave their last beat empty; the fourth fills it with G2, a semitone
    // below the Ab2 that opens the loop.
    s.lines.push_back({Bass(Waveform::Triangle, 600),
                       "Ab2 - - Eb2 Ab2 - . . | F2 - - C2 F2 - . . | Db2 - - Ab1 Db2 - . . | "
                       "Eb2 - - Bb1 Eb2 - G2 -",
                       2, 0.85f});
    // These are plain triads; the sevenths of the chords are left to the pad.
    s.lines.push_back({Pluck(1600),
                       ". Ab3+C4+Eb4 . . . Ab3+C4+Eb4 . . | . F3+Ab3+C4 . . . F3+Ab3+C4 . . | "
                       ". Db4+F4+Ab4 . . . Db4+F4+Ab4 . . | . Eb3+G3+Bb3 . . . Eb3+G3+Bb3 . .",
                       2, 0.35f});
    // Bars 8 and 12 end in half a bar of rest, so the tune breathes before its last phrase and
    // before the loop restarts.
    s.lines.push_back({Lead(Waveform::Triangle, 1800),
                       "C5 - Eb5 - G5 - - F5 | Eb5 - C5 - Ab4 - - - | F5 - - Eb5 Db5 - C5 - | "
                       "Bb4 - - - G4 - - - | C5 - Eb5 - Ab5 - G5 - | F5 - Eb5 - C5 - - - | "
                       "Db5 - F5 - Ab5 - Bb5 - | G5 - - - . . . . | Ab5 - G5 - Eb5 - C5 - | "
                       "F5 - Eb5 - C5 - Ab4 - | Bb4 - Db5 - F5 - Eb5 - | Eb5 - - - . . . .",
                       2, 0.65f, true});
    s.lines.push_back({Drums(), "K . h . S . h h | K . h K S . h o", 2, 0.45f});
    return s;
}

Score Main6Score() {
    // 64 beats at 144 bpm take about 26.7 s.
    Score s{.bpm = 144, .bars = 16, .echoBeats = 0.5f, .echoFeedback = 0.25f};
    // In the first three bars the octave jumps on the third and sixth steps split the eight into
    // 3+3+2, which drives the riff. The last bar breaks this with C#3 and E3, notes of the A major
    // chord that pulls back to D minor.
    s.lines.push_back({Bass(Waveform::Saw, 650),
                       "D2 D2 D3 D2 D2 D3 D2 C3 | Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 A2 | "
                       "C2 C2 C3 C2 C2 C3 C2 Bb2 | A1 A1 A2 A1 A1 A2 C#3 E3",
                       2, 0.75f});
    s.lines.push_back({Drums(),
                       "K . h . S . h K K . h . S . h h | K . h . S . h K K . h . S . h h | "
                       "K . h . S . h K K . h . S . h h | K . h . S . h K K . S . S S S S",
                       4, 0.7f});
    // Eight bars of tune cover the four-bar harmony twice; both halves end on a long A5 or its
    // chord, over the A major bar.
    s.lines.push_back({Lead(Waveform::Square, 2400),
                       "D5 . F5 . A5 . G5 F5 | D5 - - . C5 . D5 . | E5 . G5 . C6 . Bb5 A5 | "
                       "A5 - - - C#5 - E5 - | D5 . F5 . A5 . D6 C6 | Bb5 - A5 . G5 . F5 . | "
                       "G5 . E5 . C5 . E5 G5 | A5 - - - - - . .",
                       2, 0.65f, true});
    s.lines.push_back(
        {Pad(16), "D3+F3+A3 - - - | Bb2+D3+F3 - - - | C3+E3+G3 - - - | A2+C#3+E3 - - -", 1, 0.4f});
    return s;
}

Score Main7Score() {
    // 64 beats at 118 bpm take about 32.5 s.
    Score s{.bpm = 118, .bars = 16, .echoBeats = 0.75f, .echoFeedback = 0.3f};
    s.lines.push_back({Pad(10),
                       "Eb3+G3+Bb3 - - - | C3+Eb3+G3 - - - | Ab2+C3+Eb3 - - - | Bb2+D3+F3 - - -", 1,
                       0.45f});
    // The last bar steps down to D2, a semitone under the Eb2 that begins the loop.
    s.lines.push_back({Bass(Waveform::Square, 600),
                       "Eb2 - Eb3 - Bb2 - Eb3 - | C2 - C3 - G2 - C3 - | Ab1 - Ab2 - Eb2 - Ab2 - | "
                       "Bb1 - Bb2 - F2 - D2 -",
                       2, 0.8f});
    s.lines.push_back({Drums(), "K h S h K K S h | K h S h K K S O", 2, 0.6f});
    s.lines.push_back({Pluck(2400),
                       ". Eb4+G4+Bb4 . Eb4+G4+Bb4 . Eb4+G4+Bb4 . Eb4+G4+Bb4 | "
                       ". C4+Eb4+G4 . C4+Eb4+G4 . C4+Eb4+G4 . C4+Eb4+G4 | "
                       ". Ab3+C4+Eb4 . Ab3+C4+Eb4 . Ab3+C4+Eb4 . Ab3+C4+Eb4 | "
                       ". Bb3+D4+F4 . Bb3+D4+F4 . Bb3+D4+F4 . Bb3+D4+F4",
                       2, 0.28f});
    // The only melody here written out for sixteen bars, so its phrases change over every round of
    // the chords. The rests in the final half bar leave room before the restart.
    s.lines.push_back({Lead(Waveform::Saw, 2200),
                       "G5 - - F5 Eb5 - Bb4 - | C5 - Eb5 - G5 - - - | Ab5 - G5 - F5 - Eb5 - | "
                       "F5 - - - D5 - - - | G5 - Bb5 - Eb6 - D6 - | C6 - Bb5 - G5 - Eb5 - | "
                       "Ab5 - C6 - Bb5 - Ab5 - | G5 - - - F5 - - - | Eb6 - D6 - C6 - Bb5 - | "
                       "G5 - - Ab5 G5 - Eb5 - | C6 - Bb5 - Ab5 - G5 - | F5 - G5 - Ab5 - Bb5 - | "
                       "G5 - Bb5 - Eb6 - - - | C6 - - Bb5 G5 - Eb5 - | F5 - G5 - Ab5 - F5 - | "
                       "Eb5 - - - . . . .",
                       2, 0.6f, true});
    return s;
}

// The clip functions keep nothing themselves: each call builds its score again and hands it to
// Render, so a caller that needs a clip repeatedly should hold on to it.
SoundClip Home() {
    return Sequencer::Render(HomeScore());
}
SoundClip Main1() {
    return Sequencer::Render(Main1Score());
}
SoundClip Main2() {
    return Sequencer::Render(Main2Score());
}
SoundClip Main3() {
    return Sequencer::Render(Main3Score());
}
SoundClip Main4() {
    return Sequencer::Render(Main4Score());
}
SoundClip Main5() {
    return Sequencer::Render(Main5Score());
}
SoundClip Main6() {
    return Sequencer::Render(Main6Score());
}
SoundClip Main7() {
    return Sequencer::Render(Main7Score());
}

}  // namespace MusicTracks

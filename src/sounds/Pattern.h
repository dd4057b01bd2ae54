#pragma once
#include <string_view>
#include <vector>

// One line of music written as text, one token per step, separated by spaces:
//   "C4"  a note (letter, optional # or b, octave); "C4+E4+G4" several at once
//   "k" "s" "h" "o" "r"  kick, snare, closed hat, open hat, rim (capitals: accented)
//   "-"  holds the previous step's notes one step longer;  "."  silence;  "|"  a bar line
// Writing tracks this way keeps them readable as music rather than as tables of numbers.
struct NoteEvent {
    struct Note {
        int midi;  // drums use their General MIDI numbers
        float velocity;
    };
    int step = 0;
    int lengthSteps = 1;
    std::vector<Note> notes;
};

class Pattern {
public:
    // Throws std::invalid_argument naming the token that cannot be read.
    static std::vector<NoteEvent> Parse(std::string_view text);
    // Number of steps the text spans (bar lines do not count).
    static int Steps(std::string_view text);

    static constexpr int kKick = 36, kRim = 37, kSnare = 38, kClosedHat = 42, kOpenHat = 46;
};

/*
 * Turns a line of music text into timed note events. Parse and Steps split the text with the same
 * tokeniser, so the step count covers exactly the tokens that Parse walks. Parse keeps a running
 * step number and hands sounding tokens to a chord reader, which tries each part as a drum letter
 * and then as a pitched note. Unreadable input ends in an exception that quotes the token.
 */
#include "sounds/Pattern.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace {

constexpr float kSoftVelocity = 0.6f;

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        // The length test skips the empty token left by trailing spaces. A bar line is dropped
        // only when it stands alone: "C4|" stays one token and is rejected later.
        if (i > start && text.substr(start, i - start) != "|") {
            tokens.push_back(text.substr(start, i - start));
        }
    }
    return tokens;
}

[[noreturn]] void Fail(std::string_view token) {
    throw std::invalid_argument("cannot read music token \"" + std::string(token) + "\"");
}

int DrumMidi(char lower) {
    switch (lower) {
        case 'k':
            return Pattern::kKick;
        case 's':
            return Pattern::kSnare;
        case 'h':
            return Pattern::kClosedHat;
        case 'o':
            return Pattern::kOpenHat;
        case 'r':
            return Pattern::kRim;
        default:
            return -1;
    }
}

int NoteMidi(std::string_view note, std::string_view token) {
    static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.empty() || note[0] < 'A' || note[0] > 'G') Fail(token);
    int midi = kPitchClass[note[0] - 'A'];
    size_t i = 1;
    if (i < note.size() && (note[i] == '#' || note[i] == 'b')) {
        midi += note[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one octave digit must end the note, so "C", "C10" and "C-1" all fail.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) Fail(token);
    // C4 gives 0 + 12 * (4 + 1) = 60 and A4 gives 9 + 60 = 69.
    return midi + 12 * (note[i] - '0' + 1);
}

// Reads one sounding token; a drum's velocity comes from its case.
NoteEvent ReadChord(std::string_view token) {
    NoteEvent event;
    size_t start = 0;
    // Using <= lets a trailing '+' produce an empty part, so "C4+" is rejected instead of read as
    // "C4".
    while (start <= token.size()) {
        size_t end = token.find('+', start);
        if (end == std::string_view::npos) end = token.size();
        const std::string_view part = token.substr(start, end - start);
        const int drum = part.size() == 1 ? DrumMidi(static_cast<char>(std::tolower(part[0]))) : -1;
        if (drum >= 0) {
            const bool soft = std::islower(static_cast<unsigned char>(part[0]));
            event.notes.push_back({drum, soft ? kSoftVelocity : 1.f});
        } else {
            event.notes.push_back({NoteMidi(part, token), 1.f});
        }
        start = end + 1;
    }
    return event;
}

}  // namespace

std::vector<NoteEvent> Pattern::Parse(std::string_view text) {
    std::vector<NoteEvent> events;
    int step = 0;
    bool holding = false;  // a "-" extends only a note that is still sounding
    for (std::string_view token : Tokens(text)) {
        if (token == "-") {
            if (!holding) Fail(token);
            // An event must exist here, because holding becomes true only after a push.
            ++events.back().lengthSteps;
        } else if (token == ".") {
            holding = false;
        } else {
            NoteEvent event = ReadChord(token);
            event.step = step;
            events.push_back(std::move(event));
            holding = true;
        }
        // Rests and holds use up a step too: "C4 - . k" puts k at step 3.
        ++step;
    }
    return events;
}

int Pattern::Steps(std::string_view text) {
    return static_cast<int>(Tokens(text).size());
}

/*
 * Checks that note text parses into timed events, with bad tokens rejected by name, and that
 * samples mixed past a buffer's end wrap only in a looped one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sounds/Pattern.h"
#include "sounds/Signal.h"

TEST(Pattern, ReadsNotesChordsHoldsRestsAndDrums) {
    // Steps run C4 0, hold 1, rest 2, chord 3, drums 4 and 5, so the hold makes C4 two steps long
    // and the total is six.
    const auto events = Pattern::Parse("C4 - . | Bb2+F#3 k+S h");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].step, 0);
    EXPECT_EQ(events[0].lengthSteps, 2);
    EXPECT_EQ(events[0].notes[0].midi, 60);
    EXPECT_EQ(events[1].step, 3);  // the bar line takes no step
    ASSERT_EQ(events[1].notes.size(), 2u);
    EXPECT_EQ(events[1].notes[0].midi, 46);
    EXPECT_EQ(events[1].notes[1].midi, 54);
    EXPECT_EQ(events[2].notes[0].midi, Pattern::kKick);
    EXPECT_LT(events[2].notes[0].velocity, events[2].notes[1].velocity);  // capitals accent
    EXPECT_EQ(events[2].notes[1].midi, Pattern::kSnare);
    EXPECT_EQ(Pattern::Steps("C4 - . | Bb2+F#3 k+S h"), 6);
}

TEST(Pattern, UnreadableTokensAreNamed) {
    // A hold must directly follow a sounding note, so it fails both at the start and after a rest.
    for (const char* text : {"C", "H4", "C4x", "- C4", "C4 . -", "C4+", "q"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Pattern::Parse(text), std::invalid_argument);
    }
    try {
        Pattern::Parse("C4 Zz9");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Zz9"), std::string::npos);
    }
}

TEST(Signal, MixPastTheEndWrapsOnlyWhenLooped) {
    for (bool looped : {true, false}) {
        SCOPED_TRACE(looped);
        Signal s(100, 4, looped);
        // Gain 2 turns the samples into 2, 4 and 6; starting at index 2, the last falls on index
        // 4, which wraps to 0 or leaves it untouched.
        s.Mix(std::vector<float>{1, 2, 3}, 2, 2.f);
        EXPECT_FLOAT_EQ(s[2], 2.f);
        EXPECT_FLOAT_EQ(s[3], 4.f);
        EXPECT_FLOAT_EQ(s[0], looped ? 6.f : 0.f);
    }
}

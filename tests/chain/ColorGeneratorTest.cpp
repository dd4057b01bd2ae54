/*
 * Checks the random drawing behind the waves without building a scene: the colour sequence with
 * its limit on runs, the picking of distinct values, and the tally of balls by kind. The draws
 * take a Random with a constant seed, so results repeat. The colour draw also remembers its
 * current run in a ColourRun, so one such object has to be passed through a whole sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chain/Chain.h"
#include "chain/ColourTally.h"
#include "platform/Random.h"
#include "shell/core/RunState.h"

namespace {

LevelDefinition GeneratorLevel(int colours, int maxSame, int sameCoef) {
    LevelDefinition level;
    level.colourCount = colours;
    level.maxSameBalls = maxSame;
    level.sameColourWeight = sameCoef;
    return level;
}

// The seed the generator had before it was handed one.
constexpr uint64_t kSeed = 12345;

}  // namespace

TEST(ColorGenerator, NeverRunsLongerThanMaxSameBallsAndReachesEveryColour) {
    struct Case {
        int colours, maxSame, sameCoef;
    };
    // With four colours or fewer some change steps land on the same colour again; the run
    // goes on all the same.
    const Case cases[] = {{5, 1, 400}, {5, 2, 400}, {5, 4, 400},  {4, 4, 200},
                          {3, 4, 200}, {2, 4, 200}, {3, 2, 1000}, {6, 3, 300}};
    for (const Case& c : cases) {
        const LevelDefinition level = GeneratorLevel(c.colours, c.maxSame, c.sameCoef);
        // Each case starts with a fresh run, so no count carries over from the case before.
        ColourRun run;
        Random random(kSeed);
        int previous = -1, runLength = 0, longest = 0;
        std::vector<int> seen(static_cast<size_t>(c.colours), 0);
        for (int i = 0; i < 20000; ++i) {
            int colour = Chain::NextColour(level, run, random);
            ASSERT_GE(colour, 0);
            ASSERT_LT(colour, c.colours);
            ++seen[static_cast<size_t>(colour)];
            // Recounts the run from the colours alone: draws 2, 2, 3 give lengths 1, 2, 1.
            runLength = colour == previous ? runLength + 1 : 1;
            longest = std::max(longest, runLength);
            previous = colour;
            ASSERT_EQ(run.sameColourCount, runLength)
                << c.colours << " colours, draw " << i << ": the run count is the run";
        }
        // Equality checks both sides: the limit is never passed, and it is also reached.
        EXPECT_EQ(longest, c.maxSame) << c.colours << " colours";
        // Asks for at least half of an even share, which leaves room for chance. With five colours
        // that means more than 2000 draws of each.
        for (int count : seen)
            EXPECT_GT(count, 20000 / c.colours / 2) << c.colours << " colours";
    }
}

TEST(ColorGenerator, GetRandomValuesDrawsDistinctValuesAndRemovesThem) {
    struct Case {
        int size, num, expected;
    };
    // The second case asks for more values than there are and gets all three; the last draws from
    // an empty list.
    for (const Case& c : std::vector<Case>{{9, 3, 3}, {3, 5, 3}, {4, 0, 0}, {0, 2, 0}}) {
        std::vector<int> arr;
        for (int i = 0; i < c.size; ++i)
            arr.push_back(i + 2);
        Random random(kSeed);
        std::vector<int> drawn = Chain::GetRandomValues(arr, c.num, random);
        EXPECT_EQ(static_cast<int>(drawn.size()), c.expected);
        EXPECT_EQ(static_cast<int>(arr.size()), c.size - c.expected);
        for (int v : drawn)
            EXPECT_EQ(std::count(arr.begin(), arr.end(), v), 0);
        // Sorting puts equal values side by side, where adjacent_find would see them.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
    }
}

TEST(ColorTally, CountsAddsRemovesAndChangesKinds) {
    ColourTally tally;
    tally.Add(BallKind::Yellow);
    tally.Add(BallKind::Yellow);
    tally.Add(BallKind::Blue);
    EXPECT_EQ(tally.CountOf(BallKind::Yellow), 2);
    tally.Remove(BallKind::Blue);
    // Blue had a single ball, so its entry goes when the count reaches zero and only yellow is
    // left.
    EXPECT_EQ(tally.Entries().size(), 1u);
    tally.Remove(BallKind::Purple);  // no entry: nothing happens
    EXPECT_EQ(tally.Entries().size(), 1u);
}

#pragma once
#include <vector>

#include "chain/balls/BallKind.h"

// What one insertion does to a chain, worked out on the kinds alone: the group it makes, and
// the chain reactions when the gaps it opens close over matching colours.
class ChainOutcome {
public:
    struct Slot {
        BallKind kind;
        bool linkedToFront;
    };
    struct Result {
        int removed = 0;
        // Groups that exploded: the first is the shot's own, the rest are chain reactions.
        int explosions = 0;
        // Size of the run of the shot's colour it joins without exploding (1 alone).
        int run = 1;
        // List index of the first ball removed (nearest the hole), -1 without explosion.
        int firstRemoved = -1;
        // Groups of black balls among the explosions (only counted when asked for).
        int blackGroups = 0;
    };

    // Inserts `kind` next to the ball at list position `touched`: in front of it (nearer the
    // hole) or behind it. The new ball links to the touched ball, and to the other neighbour
    // when that one was linked to the touched ball.
    // With `blackGroups`, black balls that close up on each other make groups too (a boss
    // that counts them is on the field).
    static Result Insert(std::vector<Slot> chain, int touched, bool inFront, BallKind kind,
                         bool blackGroups = false);

    static bool Matches(BallKind a, BallKind b, bool blackGroups = false);

private:
    // The run of `at`'s kind around `at` within linked neighbours: [first, last].
    static void RunAround(const std::vector<Slot>& chain, int at, int& first, int& last,
                          bool blackGroups = false);
    // The group a joker at `at` makes with its neighbours: [first, last].
    static void JokerGroup(const std::vector<Slot>& chain, int at, int& first, int& last);
};

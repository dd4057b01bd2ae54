#pragma once
#include <vector>

#include "chain/ColourCount.h"
#include "chain/balls/BallKind.h"

class Ball;

// How many balls of each colour are on the level's field, in the order the colours first
// came; a hidden ball counts under its concealed colour. New chain balls draw from the
// colours listed here, and the launcher drops a waiting ball whose colour has left.
class ColourTally {
public:
    void Add(BallKind colour);
    // One ball fewer; a colour that reaches none leaves the list. A colour without an entry
    // is left alone.
    void Remove(BallKind colour);
    // Balls of `colour` on the field now, 0 when it has no entry.
    int CountOf(BallKind colour) const;
    // The ball becomes `kind`: its old colour counts one fewer, the new one more when it is a
    // colour.
    void ChangeKind(Ball& ball, BallKind kind);
    void Clear() { entries_.clear(); }

    const std::vector<ColourCount>& Entries() const { return entries_; }

private:
    std::vector<ColourCount> entries_;
};

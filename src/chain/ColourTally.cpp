/*
 * Counts balls per colour in a short list searched from the front, so an entry appears with the
 * first ball of a colour and goes with its last.
 */
#include "chain/ColourTally.h"

#include <algorithm>

#include "chain/balls/Ball.h"

void ColourTally::Add(BallKind colour) {
    for (ColourCount& e : entries_) {
        if (e.type == colour) {
            ++e.number;
            return;
        }
    }
    entries_.push_back({colour, 1});
}

void ColourTally::Remove(BallKind colour) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [colour](const ColourCount& e) { return e.type == colour; });
    if (it == entries_.end()) return;
    if (--it->number <= 0) entries_.erase(it);
}

int ColourTally::CountOf(BallKind colour) const {
    for (const ColourCount& e : entries_) {
        if (e.type == colour) return e.number;
    }
    return 0;
}

void ColourTally::ChangeKind(Ball& ball, BallKind kind) {
    // Must run before the type is overwritten, since the old kind decides which count drops.
    Remove(ball.type == BallKind::Hidden ? ball.hiddenColour : ball.type);
    ball.type = kind;
    if (IsNormalColor(kind)) Add(kind);
}

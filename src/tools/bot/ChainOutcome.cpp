/*
 * Works out on a copy of the chain what one inserted ball sets off. Insert places the ball and its
 * links, finds the group with RunAround or, for a joker, JokerGroup, and then removes groups and
 * closes gaps until a gap stays open or the joint makes fewer than three.
 */
#include "tools/bot/ChainOutcome.h"

#include <algorithm>

namespace {
using Slots = std::vector<ChainOutcome::Slot>;

bool Linked(const Slots& c, int i) {
    return i > 0 && i < static_cast<int>(c.size()) && c[i].linkedToFront;
}
}  // namespace

bool ChainOutcome::Matches(BallKind a, BallKind b, bool blackGroups) {
    if (blackGroups && a == BallKind::Black) return b == BallKind::Black;
    return IsNormalColor(a) && a == b;
}

void ChainOutcome::RunAround(const Slots& c, int at, int& first, int& last, bool blackGroups) {
    BallKind k = c[at].kind;
    first = last = at;
    while (Linked(c, first) && Matches(c[first - 1].kind, k, blackGroups)) {
        --first;
    }
    while (Linked(c, last + 1) && Matches(c[last + 1].kind, k, blackGroups)) {
        ++last;
    }
}

// Joins the runs on both sides even when their colours differ: A A joker B, all linked, gives 0 to
// 3.
void ChainOutcome::JokerGroup(const Slots& c, int at, int& first, int& last) {
    bool front = Linked(c, at) && IsNormalColor(c[at - 1].kind);
    bool back = Linked(c, at + 1) && IsNormalColor(c[at + 1].kind);
    first = last = at;
    int f = 0, l = 0;
    if (front) {
        RunAround(c, at - 1, f, l);
        first = f;
    }
    if (back) {
        RunAround(c, at + 1, f, l);
        last = l;
    }
    // With one neighbour only, a joker takes the next two balls whatever their colours.
    if (front && !back && at - first < 2 && Linked(c, at - 1)) first = std::min(first, at - 2);
    if (back && !front && last - at < 2 && Linked(c, at + 2)) last = std::max(last, at + 2);
}

ChainOutcome::Result ChainOutcome::Insert(Slots c, int touched, bool inFront, BallKind kind,
                                          bool blackGroups) {
    Result r;
    int at = inFront ? touched : touched + 1;
    // In front, the new ball inherits the touched ball's link, so a gap ahead of it stays a gap.
    bool linkFront = inFront ? c[touched].linkedToFront : true;
    c.insert(c.begin() + at, Slot{kind, linkFront});
    if (inFront) c[at + 1].linkedToFront = true;

    int first = at, last = at;
    if (KindInfo(kind).bot == BotView::Joker) {
        JokerGroup(c, at, first, last);
    } else {
        RunAround(c, at, first, last);
    }
    r.run = last - first + 1;
    // With A A B B A all linked, a B put behind index 2 gives the run 2 to 4; erasing it leaves A
    // A A, which matches across the joint and goes too: 2 explosions, 6 removed.
    while (last - first + 1 >= 3) {
        ++r.explosions;
        if (c[last].kind == BallKind::Black) ++r.blackGroups;
        r.removed += last - first + 1;
        // Set by the first group only, as an index in the list with the new ball in it.
        if (r.firstRemoved < 0) r.firstRemoved = first;
        c.erase(c.begin() + first, c.begin() + last + 1);
        // The gap closes by rolling back only when the balls on its two sides match; the
        // joint is then checked again, which is a chain reaction.
        int tail = first - 1, head = first;
        if (tail < 0 || head >= static_cast<int>(c.size())) break;
        if (!Matches(c[tail].kind, c[head].kind, blackGroups)) break;
        c[head].linkedToFront = true;
        RunAround(c, head, first, last, blackGroups);
    }
    return r;
}

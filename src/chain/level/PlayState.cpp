/*
 * Tracks running activities as a list in starting order, behind a Normal entry that `End` refuses
 * to remove.
 */
#include "chain/level/PlayState.h"

#include <algorithm>

bool PlayState::IsCalm() const {
    return states.size() == 1 && states.front() == State::Normal;
}

PlayState::State PlayState::GetLastState() const {
    return states.empty() ? State::Normal : states.back();
}

bool PlayState::End(State s) {
    if (s == State::Normal) return false;
    auto it = std::find(states.begin(), states.end(), s);
    if (it == states.end()) return false;
    // Erases one entry only: with two balls flying, Flying outlasts the first end.
    states.erase(it);
    return true;
}

bool PlayState::Has(State s) const {
    return std::find(states.begin(), states.end(), s) != states.end();
}

/*
 * Keeps the activities under way in one shared list, where beginning appends an entry and ending
 * removes one.
 */
#include "chain/level/GameState.h"

#include <algorithm>

std::vector<GameState::State> GameState::states{GameState::State::Normal};
bool GameState::pauseGame = false;

void GameState::Init() {
    states = {State::Normal};
}

bool GameState::IsNormal() {
    return states.size() == 1 && states.front() == State::Normal;
}

GameState::State GameState::GetLastState() {
    return states.empty() ? State::Normal : states.back();
}

bool GameState::End(State s) {
    // Normal is entered once and never left.
    if (s == State::Normal) return false;
    auto it = std::find(states.begin(), states.end(), s);
    if (it == states.end()) return false;
    // Removes the oldest matching entry alone: after two BeginFlying calls, one EndFlying still
    // leaves a Flying entry, so IsNormal stays false.
    states.erase(it);
    return true;
}

bool GameState::Has(State s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

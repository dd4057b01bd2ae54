#pragma once
#include <string>

// One wave of balls. A non-empty `listBalls` lists the balls one token each; otherwise the wave
// is random and the size and special-ball counts apply.
struct Attack {
    std::string listBalls;
    int ballFrom = 0;
    int ballTo = 0;
    float delay = 0;  // seconds after the previous wave finished entering
    int numHidden = 0;
    int numBlack = 0;
    int numGhost = 0;
    int numStone = 0;

    bool IsListed() const { return !listBalls.empty(); }
};

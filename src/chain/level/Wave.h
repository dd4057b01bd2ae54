#pragma once
#include <string>

// One wave of balls. A non-empty `ballList` lists the balls one token each; otherwise the wave
// is random and the size and special-ball counts apply.
struct Wave {
    std::string ballList;
    int minBalls = 0;
    int maxBalls = 0;
    float delay = 0;  // seconds after the previous wave finished entering
    int numHidden = 0;
    int numBlack = 0;
    int numGhost = 0;
    int numStone = 0;

    bool IsListed() const { return !ballList.empty(); }
};

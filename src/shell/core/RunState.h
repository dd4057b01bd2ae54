#pragma once
#include "platform/Engine.h"

// Where the colour generator stands: kept from level to level, so a new level's first balls
// carry on the run of the last.
struct ColourRun {
    int lastColour = 0;
    int sameColourCount = 0;
};

// The few values that live for a whole run of the game rather than for one scene. Each engine
// has its own.
class RunState {
public:
    ColourRun colourRun;

    static RunState& Of(Engine& engine) { return engine.RunValue<RunState>(); }
};
